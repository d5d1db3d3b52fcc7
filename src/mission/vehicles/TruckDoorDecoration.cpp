/*
 * Runs the door as a small state machine: Closed, Opening, Open, Closing and back to Closed.
 * OnTouch starts a roll and a delayed call ends it; a touch between the two reaches the bare
 * return. Until Start has set Closed the state is None, and a touch does nothing then either.
 */
#include "mission/vehicles/TruckDoorDecoration.h"

#include "audio/AudioId.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/DelayedCall.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"TruckDoorDecoration"};

}  // namespace

ENGINE_REGISTER_COMPONENT(TruckDoorDecoration, [](auto& type) {
    type.Field("spine", &TruckDoorDecoration::spine).Method("OnTouch", &TruckDoorDecoration::OnTouch);
});

void TruckDoorDecoration::Play(const char* animation) {
    engine::SkeletonAnimation* figure = spine.Get();
    if (!figure) {
        LOG("Play").Error("{0} has no spine", gameObject()->Path());
        return;
    }
    // Track 0 without a loop: each animation replaces the one before, and the door rests in its
    // last pose.
    if (figure->Initialize()) figure->animationState()->SetAnimation(0, animation, false);
}

void TruckDoorDecoration::Start() {
    Play("shut");
    _state = State::Closed;
}

void TruckDoorDecoration::OnTouch() {
    if (_state == State::Open) {
        _state = State::Closing;
        Play("roll-down");
        VehicleMotor::PlayEffect(AudioId::TruckTrunkDoorClose);
    } else if (_state == State::Closed) {
        _state = State::Opening;
        Play("roll-up");
        VehicleMotor::PlayEffect(AudioId::TruckTrunkDoorOpen);
    } else {
        return;
    }
    // The state follows this timer and not the animation, so a longer roll animation needs a
    // longer ROLL_DURATION. Only one call is pending at a time, since no new roll starts before it
    // has run.
    engine::InvokeDelayed(this, ROLL_DURATION, [this] {
        if (_state == State::Opening) _state = State::Open;
        if (_state == State::Closing) _state = State::Closed;
    });
}

}  // namespace kelvaro
