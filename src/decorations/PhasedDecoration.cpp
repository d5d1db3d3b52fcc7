/*
 * The Phases routine and Update share two fields: the routine switches `_active` and primes the
 * timer, and Update counts time and asks the derived class for changes. A derived class that
 * overrides Start or Update must call these too.
 */
#include "decorations/PhasedDecoration.h"

#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace kelvaro {

void PhasedDecoration::Start() { engine::StartRoutine(this, Phases()); }

void PhasedDecoration::Update() {
    if (!_active) return;
    _currentDuration += engine::Time::deltaTime();
    if (_currentDuration <= frameDuration) return;
    ShowRandom();
    // Any time over is dropped: at 0.15 seconds a frame and a `frameDuration` of 0.2, changes come
    // every 0.3 seconds.
    _currentDuration = 0.0f;
}

engine::Routine PhasedDecoration::Phases() {
    for (;;) {
        _active = false;
        // Each phase draws a new length, so several panels drift out of step.
        co_await engine::WaitForSeconds(engine::Random::Range(idleDurationMin, idleDurationMax));
        _active = true;
        // Just past a frame's length, so that the first change comes on the next frame.
        _currentDuration = frameDuration;
        co_await engine::WaitForSeconds(engine::Random::Range(activityDurationMin, activityDurationMax));
    }
}

ENGINE_REGISTER_COMPONENT(PhasedDecoration, [](auto& type) {
    type.Field("idleDurationMin", &PhasedDecoration::idleDurationMin)
        .Field("idleDurationMax", &PhasedDecoration::idleDurationMax)
        .Field("activityDurationMin", &PhasedDecoration::activityDurationMin)
        .Field("activityDurationMax", &PhasedDecoration::activityDurationMax)
        .Field("frameDuration", &PhasedDecoration::frameDuration);
});

}  // namespace kelvaro
