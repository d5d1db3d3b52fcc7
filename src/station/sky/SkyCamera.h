#pragma once
// SkyCamera: the camera that draws the sky, first and behind everything else, from a place of
// the world of its own. It never moves nor zooms with the station's camera, so the sky fills the
// view at every zoom; at every aspect it shows as much of the art (`artSize`, world units, centred
// on the camera) as fits, the full height when the art is wide enough.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

namespace kelvaro {

class SkyCamera : public engine::Component {
public:
    engine::Vector2 artSize{30.0f, 10.0f};

    void Awake() override;
    // Checks that the scene tags its own camera "MainCamera": touches are read through the main
    // camera, and untagged, the sky's, first in drawing order, would be taken for it.
    void Start() override;
    void LateUpdate() override;

    // Half the height that the art covers at this aspect.
    static float FittingSize(engine::Vector2 artSize, float aspect);

private:
    engine::Ref<engine::Camera> _camera;
    float _fittedAspect = -1.0f;
};

}  // namespace kelvaro
