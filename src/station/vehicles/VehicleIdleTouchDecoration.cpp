/*
 * Runs a small state machine for the touch reaction: a touch takes Idle to Busy, and a delayed
 * Reset brings it back. Lock and Destroy cancel the pending call and run Reset at once, which
 * stops the loop through the index that started it. Awake has to run first, since a touch is
 * answered only in Idle.
 */
#include "station/vehicles/VehicleIdleTouchDecoration.h"

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"VehicleIdleTouchDecoration"};
constexpr int TRACK = 0;

}  // namespace

ENGINE_REGISTER_COMPONENT(VehicleIdleTouchDecoration, [](auto& type) {
    type.Field("activeDuration", &VehicleIdleTouchDecoration::activeDuration)
        .Field("sounds", &VehicleIdleTouchDecoration::sounds)
        .Field("spineAnimationActiveId", &VehicleIdleTouchDecoration::spineAnimationActiveId)
        .Field("spineAnimationIdleId", &VehicleIdleTouchDecoration::spineAnimationIdleId)
        .Field("spine", &VehicleIdleTouchDecoration::spine)
        .Method("OnTouch", &VehicleIdleTouchDecoration::OnTouch)
        .Method("Lock", &VehicleIdleTouchDecoration::Lock)
        .Method("Destroy", &VehicleIdleTouchDecoration::Destroy);
});

void VehicleIdleTouchDecoration::Awake() {
    _state = State::Idle;
    _currentIndex = -1;
}

void VehicleIdleTouchDecoration::SetAnimation(const std::string& id, bool loop) {
    engine::SkeletonAnimation* figure = spine.Get();
    if (!figure) {
        LOG("SetAnimation").Error("{0} has no spine", gameObject()->Path());
        return;
    }
    if (figure->Initialize()) figure->animationState()->SetAnimation(TRACK, id, loop);
}

void VehicleIdleTouchDecoration::OnTouch() {
    if (_state != State::Idle) return;
    _state = State::Busy;
    if (!sounds.empty()) {
        // Steps on and wraps: from the initial -1 the first touch gives 0, and three sounds then
        // run 1, 2, 0.
        _currentIndex = _currentIndex + 1 >= static_cast<int>(sounds.size()) ? 0 : _currentIndex + 1;
        if (AudioService* audio = AudioService::instance()) {
            audio->PlayLoop(sounds[static_cast<std::size_t>(_currentIndex)]);
        }
    }
    SetAnimation(spineAnimationActiveId, true);
    _resetCall = engine::InvokeDelayed(this, activeDuration, [this] { Reset(); });
}

void VehicleIdleTouchDecoration::Reset() {
    // Outside a reaction nothing is stopped or replayed, and a locked vehicle stays locked when it
    // is disabled or destroyed.
    if (_state != State::Busy) return;
    // The index still names the sound this touch began; with no sounds it is -1 and the stop is
    // skipped.
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(sounds.size())) {
        if (AudioService* audio = AudioService::instance()) {
            audio->StopLoop(sounds[static_cast<std::size_t>(_currentIndex)]);
        }
    }
    SetAnimation(spineAnimationIdleId, false);
    _state = State::Idle;
}

void VehicleIdleTouchDecoration::Lock() {
    if (_state == State::Locked) return;
    engine::CancelAll(this);
    Reset();
    // Set after Reset, which ends by writing Idle. Locking first would make Reset return early and
    // leave the loop playing.
    _state = State::Locked;
}

void VehicleIdleTouchDecoration::Destroy() {
    engine::CancelAll(this);
    Reset();
}

}  // namespace kelvaro
