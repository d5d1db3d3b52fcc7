/*
 * Runs the cover through a one-way state, None to Unveiling to Unveiled, with a routine that plays
 * the animation and fades the background. The event at the end goes to whatever the scene has
 * bound to it.
 */
#include "station/rooms/RoomUnveilController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"RoomUnveilController"};

}  // namespace

void RoomUnveilController::OnTouch() {
    // Only the first touch passes. The state changes before the routine starts, so a second touch
    // during the fade cannot start another.
    if (_state != State::None) return;
    _state = State::Unveiling;
    engine::StartRoutine(this, Unveil());
}

engine::Routine RoomUnveilController::Unveil() {
    engine::SkeletonAnimation* spine = spineAnimation.Get();
    if (spine && spine->Initialize()) {
        if (engine::AnimationState* tracks = spine->animationState()) tracks->SetAnimation(0, "out", false);
    }
    if (engine::SpriteRenderer* image = backgroundImage.Get()) {
        // Only the one-second fade is awaited, not the "out" animation. Without an image there is
        // no wait, and the room is unveiled at once.
        co_await engine::WaitForCompletion(
            engine::TweenOpacity(image, 0.0f, 1.0f).WithEase(engine::Ease::Linear));
    } else {
        LOG("OnTouch").Warning("\"{0}\" has no backgroundImage to fade", gameObject()->name());
    }
    // Set before the event, so that a listener reading state() already sees Unveiled.
    _state = State::Unveiled;
    onRoomUnveiled.Invoke();
}

ENGINE_REGISTER_COMPONENT(RoomUnveilController, [](auto& type) {
    type.Field("onRoomUnveiled", &RoomUnveilController::onRoomUnveiled)
        .Field("backgroundImage", &RoomUnveilController::backgroundImage)
        .Field("spineAnimation", &RoomUnveilController::spineAnimation)
        .Method("OnTouch", &RoomUnveilController::OnTouch);
});

}  // namespace kelvaro
