#pragma once
// SwipeControllerHouse: a swipe moves the station camera one room the other way (the finger pushes
// the station along), and the swipes of the next BLOCK_DURATION seconds are dropped.

#include <optional>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Subscription.h"
#include "platform/time/Routine.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

class CameraControllerHouseView;

class SwipeControllerHouse : public engine::Component {
public:
    static constexpr float BLOCK_DURATION = 0.2f;

    float cameraPanDuration = 1.0f;
    engine::Ref<CameraControllerHouseView> cameraController;

    // The camera's direction for a swipe of `delta` screen pixels (y down); none when neither axis
    // dominates.
    static std::optional<CameraNode::Direction> DirectionForSwipe(engine::Vector2 delta);

    bool inputBlocked() const { return _blockInput; }
    void OnSwipe(engine::Vector2 delta);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BlockInput(float seconds);

    bool _blockInput = false;
    engine::Subscription _swipe;
};

}  // namespace kelvaro
