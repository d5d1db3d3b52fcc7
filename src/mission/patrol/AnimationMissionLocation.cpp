/*
 * Drives a stop whose content is played by a MissionAnimationBase. SetUp and arrival are passed on
 * to the animation, StartMission runs it with a completion callback, and that callback leads to
 * OnAnimationFinished, which may send the car off and then raises onMissionFinished after a pause.
 * A location without an animation takes the same ending straight away, so the patrol is not left
 * waiting.
 */
#include "mission/patrol/AnimationMissionLocation.h"

#include "mission/patrol/MissionAnimationBase.h"
#include "mission/vehicles/MissionVehicleController.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AnimationMissionLocation"};
// The car is on its way before the finished screen comes up.
constexpr float FINISH_DELAY = 1.0f;

}  // namespace

MissionVehicleController* AnimationMissionLocation::Vehicle(const char* method) {
    MissionVehicleController* v = vehicle.Get();
    if (!v) LOG(method).Error("\"{0}\" (id={1}) has no vehicle", gameObject()->Path(), id);
    return v;
}

void AnimationMissionLocation::SetUp() {
    if (MissionAnimationBase* animation = missionAnimation.Get()) animation->SetUp();
}

void AnimationMissionLocation::StartDrive() {
    if (MissionVehicleController* v = Vehicle("StartDrive")) v->SetSpeed(MissionVehicleController::Speed::Normal);
}

void AnimationMissionLocation::OnArrivedAtMissionLocation() {
    if (MissionVehicleController* v = Vehicle("OnArrivedAtMissionLocation")) {
        v->SetAcceptingTouchInput(false);
        v->StopAtMission();
    }
    // Outside the vehicle check, so the scene reacts to the arrival even when no car is set.
    if (MissionAnimationBase* animation = missionAnimation.Get()) animation->RunOnArrivedAtMissionLocation();
}

void AnimationMissionLocation::StartMission(float /*missionDuration*/) {
    MissionAnimationBase* animation = missionAnimation.Get();
    if (!animation) {
        LOG("StartMission").Error("\"{0}\" (id={1}) has no missionAnimation; the location finishes at once",
                                  gameObject()->Path(), id);
        OnAnimationFinished();
        return;
    }
    // The animation may call back long after this method has returned, so the callback holds a
    // checked reference and does nothing if the location is gone. It may also call back before Run
    // returns, as the base animation does.
    engine::Ref<AnimationMissionLocation> self(this);
    animation->Run([self] {
        if (AnimationMissionLocation* location = self.Get()) location->OnAnimationFinished();
    });
}

void AnimationMissionLocation::OnAnimationFinished() {
    // When the flag is off, the car stays where it is and the blocker stays up, but the mission
    // still finishes after the pause.
    if (vehicleShouldLeaveOnFinished) {
        if (blocker) blocker->SetActive(false);
        // Logged as StartMission, the step that set the animation going, because this method runs
        // as its callback.
        if (MissionVehicleController* v = Vehicle("StartMission")) {
            v->SetSpeed(MissionVehicleController::Speed::Fast);
            v->LeaveMission();
        }
    }
    engine::StartRoutine(this, FinishAfterPause());
}

// The signal is raised from a routine on this component, so the pause applies on both paths, with
// or without an animation.
engine::Routine AnimationMissionLocation::FinishAfterPause() {
    co_await engine::WaitForSeconds(FINISH_DELAY);
    onMissionFinished.Raise();
}

ENGINE_REGISTER_COMPONENT(AnimationMissionLocation, [](auto& type) {
    type.Base(engine::TypeTag<MissionLocation>{})
        .Field("vehicle", &AnimationMissionLocation::vehicle)
        .Field("blocker", &AnimationMissionLocation::blocker)
        .Field("missionAnimation", &AnimationMissionLocation::missionAnimation)
        .Field("vehicleShouldLeaveOnFinished", &AnimationMissionLocation::vehicleShouldLeaveOnFinished);
});

}  // namespace kelvaro
