/*
 * Turns swipes into camera moves while the component is enabled. A swipe from the detector's
 * signal is mapped to a direction and passed to MoveToDirection, whose neighbour check and input
 * gate may still refuse it. A short block then drops further swipes.
 */
#include "station/camera/SwipeControllerHouse.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/input/SwipeDetector.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/camera/CameraControllerHouseView.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SwipeControllerHouse"};

}  // namespace

std::optional<CameraNode::Direction> SwipeControllerHouse::DirectionForSwipe(engine::Vector2 delta) {
    const float ax = std::fabs(delta.x);
    const float ay = std::fabs(delta.y);
    // An axis wins only when strictly larger: a delta of (-30, 10) gives Right since -30 is below
    // -10, while (20, 20) and (0, 0) match no case and give nothing.
    if (delta.x < -ay) return CameraNode::Direction::Right;
    if (delta.x > ay) return CameraNode::Direction::Left;
    if (delta.y < -ax) return CameraNode::Direction::Up;
    if (delta.y > ax) return CameraNode::Direction::Down;
    return std::nullopt;
}

void SwipeControllerHouse::OnSwipe(engine::Vector2 delta) {
    if (_blockInput) return;
    if (const std::optional<CameraNode::Direction> direction = DirectionForSwipe(delta)) {
        if (CameraControllerHouseView* controller = cameraController.Get()) {
            controller->MoveToDirection(*direction, cameraPanDuration);
        } else {
            LOG("OnSwipe").Warning("{0} has no cameraController", gameObject()->Path());
        }
    }
    // The block follows every swipe that gets this far, even one without a clear direction or one
    // the camera refused.
    engine::StartRoutine(this, BlockInput(BLOCK_DURATION));
}

engine::Routine SwipeControllerHouse::BlockInput(float seconds) {
    _blockInput = true;
    co_await engine::WaitForSeconds(seconds);
    _blockInput = false;
}

void SwipeControllerHouse::OnEnable() {
    _swipe = engine::SwipeDetector::onSwipe.Connect(this, [this](engine::Vector2 delta) { OnSwipe(delta); });
}

void SwipeControllerHouse::OnDisable() {
    _swipe.Reset();
    // A block whose routine ends with the object must not outlive it.
    engine::StopAllRoutines(this);
    // Stopping the routine means its own reset never runs, so the flag is cleared by hand;
    // otherwise the component would ignore all swipes once enabled again.
    _blockInput = false;
}

ENGINE_REGISTER_COMPONENT(SwipeControllerHouse, [](auto& type) {
    type.Field("cameraPanDuration", &SwipeControllerHouse::cameraPanDuration)
        .Field("cameraController", &SwipeControllerHouse::cameraController);
});

}  // namespace kelvaro
