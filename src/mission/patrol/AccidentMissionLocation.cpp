/*
 * Runs an accident stop as a timed sequence around one touch. StartDrive sets the car moving with
 * the touch trigger off, arrival stops the car, and StartMission sends the paramedics out and
 * turns the trigger on once they have had time to move. OnTouch then starts the Resolve routine,
 * which changes the scene behind the cloud, sends the car on and raises onMissionFinished. Cloud,
 * paramedics, blocker and sound are optional and skipped when absent, while a missing vehicle or
 * skeleton is logged and the sequence still runs to its end.
 */
#include "mission/patrol/AccidentMissionLocation.h"

#include "audio/AnimationWithSound.h"
#include "mission/patrol/ActionCloudAnimationView.h"
#include "mission/patrol/ParamedicAnimationView.h"
#include "mission/vehicles/MissionVehicleController.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AccidentMissionLocation"};
constexpr float CLOUD_CLEAR_PAUSE = 0.5f;

}  // namespace

// The caller passes its own name so that the error is logged under the step that needed the car.
// On null the callers skip just their vehicle calls.
MissionVehicleController* AccidentMissionLocation::Vehicle(const char* method) {
    MissionVehicleController* v = vehicle.Get();
    if (!v) LOG(method).Error("\"{0}\" (id={1}) has no vehicle", gameObject()->Path(), id);
    return v;
}

// Searches the children on each call instead of keeping the result, because the accident below
// this object can be replaced while the location lives.
AnimationWithSound* AccidentMissionLocation::SoundPlayer() const {
    if (AnimationWithSound* own = sound.Get()) return own;
    return gameObject()->GetComponentInChildren<AnimationWithSound>(true);
}

// A skeleton set on the location wins; otherwise the one belonging to the sound player is used,
// which may itself come from the loaded accident.
engine::SkeletonAnimation* AccidentMissionLocation::AccidentSkeleton() const {
    if (engine::SkeletonAnimation* own = skeletonAnimation.Get()) return own;
    AnimationWithSound* player = SoundPlayer();
    return player ? player->skeletonAnimation.Get() : nullptr;
}

void AccidentMissionLocation::SetTouchTrigger(bool on) {
    if (touchTrigger) touchTrigger->SetActive(on);
}

void AccidentMissionLocation::StartDrive() {
    if (MissionVehicleController* v = Vehicle("StartDrive")) v->SetSpeed(MissionVehicleController::Speed::Normal);
    SetTouchTrigger(false);
}

void AccidentMissionLocation::OnArrivedAtMissionLocation() {
    if (MissionVehicleController* v = Vehicle("OnArrivedAtMissionLocation")) {
        v->SetAcceptingTouchInput(false);
        v->StopAtMission();
    }
}

void AccidentMissionLocation::StartMission(float /*missionDuration*/) {
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveOut();
    engine::StartRoutine(this, EnableTouchLater());
}

// The wait matches the time Resolve allows for the paramedics' way back, and it passes in full
// even when there are no paramedics.
engine::Routine AccidentMissionLocation::EnableTouchLater() {
    co_await engine::WaitForSeconds(PARAMEDICS_MOVE_DURATION);
    SetTouchTrigger(true);
}

void AccidentMissionLocation::OnTouch() {
    // The trigger goes off at once, but a second press can arrive in the same frame.
    if (_resolving) return;
    // Nothing here resets the flag, so a location resolves once in its lifetime and
    // onMissionFinished is raised by one routine only.
    _resolving = true;
    engine::StartRoutine(this, Resolve());
}

// Counted from the touch: the cloud shows at 0 s, the figure changes at 4 s, the cloud hides and
// the paramedics go in at 4.5 s, and the car leaves at 6.5 s. References are read again after each
// wait, since their objects may have gone in the meantime.
engine::Routine AccidentMissionLocation::Resolve() {
    SetTouchTrigger(false);
    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Show();
    if (AnimationWithSound* player = SoundPlayer()) player->Stop();
    co_await engine::WaitForSeconds(ACTION_CLOUD_DURATION);
    engine::SkeletonAnimation* figure = AccidentSkeleton();
    // The animation state is used only after Initialize succeeds, because a figure that has just
    // been loaded may not have one yet.
    if (figure && figure->Initialize() && figure->animationState()) {
        figure->animationState()->SetAnimation(0, MISSION_RESOLVED_ANIMATION_STATE, true);
    } else {
        LOG("OnTouch").Error("\"{0}\" (id={1}) has no skeletonAnimation to show the accident resolved",
                             gameObject()->Path(), id);
    }
    if (AnimationWithSound* player = SoundPlayer()) player->Stop();
    if (ParamedicAnimationView* p = paramedics.Get()) p->SetSkin(paramedicsResolvedSkinId);
    co_await engine::WaitForSeconds(CLOUD_CLEAR_PAUSE);
    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Hide();
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveIn();
    co_await engine::WaitForSeconds(PARAMEDICS_MOVE_DURATION);
    // The blocker goes before the car is told to leave, so that it no longer stands in the way.
    if (blocker) blocker->SetActive(false);
    if (MissionVehicleController* v = Vehicle("OnTouch")) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    onMissionFinished.Raise();
}

ENGINE_REGISTER_COMPONENT(AccidentMissionLocation, [](auto& type) {
    type.Base(engine::TypeTag<MissionLocation>{})
        .Field("vehicle", &AccidentMissionLocation::vehicle)
        .Field("touchTrigger", &AccidentMissionLocation::touchTrigger)
        .Field("blocker", &AccidentMissionLocation::blocker)
        .Field("skeletonAnimation", &AccidentMissionLocation::skeletonAnimation)
        .Field("sound", &AccidentMissionLocation::sound)
        .Field("actionCloud", &AccidentMissionLocation::actionCloud)
        .Field("paramedics", &AccidentMissionLocation::paramedics)
        .Field("paramedicsResolvedSkinId", &AccidentMissionLocation::paramedicsResolvedSkinId)
        .Method("OnTouch", &AccidentMissionLocation::OnTouch);
});

}  // namespace kelvaro
