#pragma once
// TouchableCameraNode: a room's touch area in the overview; its touch trigger's scene event calls
// OnTouched, which asks the camera to zoom in on the room's node over 1 s.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class CameraControllerHouseView;
class CameraNode;

class TouchableCameraNode : public engine::Component {
public:
    static constexpr float ZOOM_IN_DURATION = 1.0f;

    engine::Ref<CameraControllerHouseView> cameraController;
    engine::Ref<CameraNode> cameraNode;

    void OnTouched();
};

}  // namespace kelvaro
