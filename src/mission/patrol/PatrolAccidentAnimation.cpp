/*
 * Plays an accident scene in two timed routines with the child's touch between them. SetUp
 * prepares the accident and hides the touch trigger and the ambulance; Run stores the callback,
 * sends the officer over and then opens the trigger. Continue closes it and starts the rescue,
 * which steps through fixed waits and ends by calling the stored callback. The waits do not listen
 * for the tweens or animations they cover, so a changed duration must still fit the movement it
 * stands for.
 */
#include "mission/patrol/PatrolAccidentAnimation.h"

#include "audio/AnimationWithSound.h"
#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "mission/patrol/AccidentLocationLoader.h"
#include "mission/patrol/ActionCloudAnimationView.h"
#include "mission/patrol/OfficerRun.h"
#include "mission/patrol/ParamedicAnimationView.h"
#include "mission/vehicles/PoliceCarController.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/time/DelayedCall.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"PatrolAccidentAnimation"};
constexpr float OFFICER_RUN_SPEED = 8.0f;
constexpr float TOUCH_DELAY = 1.5f;
constexpr float RADIO_DURATION = 3.0f;
constexpr float AMBULANCE_DRIVE_DURATION = 4.0f;
constexpr float CLOUD_CLEAR_PAUSE = 0.5f;

void PlayEffect(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}
void Loop(AudioId id, bool on) {
    AudioService* audio = AudioService::instance();
    if (!audio) return;
    if (on) audio->PlayLoop(id);
    else audio->StopLoop(id);
}
// Initializes the figure before asking for its state and returns null when there is no figure or
// it cannot be initialized, so callers test the result and skip the animation.
engine::AnimationState* StateOf(engine::SkeletonAnimation* figure) {
    return figure && figure->Initialize() ? figure->animationState() : nullptr;
}

}  // namespace

void PatrolAccidentAnimation::SetTouchTrigger(bool on) {
    if (touchTrigger) touchTrigger->SetActive(on);
}

void PatrolAccidentAnimation::SetUp() {
    if (AccidentLocationLoader* loader = locationLoader.Get()) loader->SetUp();
    else LOG("SetUp").Error("\"{0}\" has no locationLoader; no accident is shown", gameObject()->Path());
    // The trigger stays off until RunOver has waited, so a touch on it cannot start the rescue
    // early.
    SetTouchTrigger(false);
    if (ambulanceAnimation) ambulanceAnimation->gameObject()->SetActive(false);
}

void PatrolAccidentAnimation::Run(std::function<void()> onFinished) {
    _onFinished = std::move(onFinished);
    engine::StartRoutine(this, RunOver());
}

engine::Routine PatrolAccidentAnimation::RunOver() {
    PoliceCarController* car = policeCarController.Get();
    TruckSpineController* spine = car ? car->spineController.Get() : nullptr;
    engine::SkeletonAnimation* officer = policeOfficerSkeletonAnimation.Get();
    ShowCarWithoutDriver(spine);
    if (officer && movementEndPosition) {
        engine::Transform* t = officer->gameObject()->transform();
        const engine::Vector3 p = t->position();
        const float carX = spine && spine->skeletonAnimation ? spine->skeletonAnimation->gameObject()->transform()->position().x
                                                            : p.x;
        // The officer is put at the car's x, keeping its own y and z, so that it seems to step out
        // of the car. This must precede RunOfficerTo, which takes its start point and run time
        // from the current position.
        t->SetPosition({carX, p.y, p.z});
        const engine::Vector3 end = movementEndPosition->transform()->position();
        RunOfficerTo(*officer, end.x, end.y, OFFICER_RUN_SPEED, "run");
    } else {
        LOG("Run").Error("\"{0}\" has no {1}", gameObject()->Path(),
                         officer ? "movementEndPosition" : "policeOfficerSkeletonAnimation");
    }
    // The wait is fixed and ignores the run time RunOfficerTo returns. A run of 16 units at speed
    // 8 takes 2 seconds, so the trigger opens half a second before it ends. It opens even when no
    // officer could be sent.
    co_await engine::WaitForSeconds(TOUCH_DELAY);
    SetTouchTrigger(true);
}

void PatrolAccidentAnimation::Continue() {
    // The flag is not cleared again, so repeated touches start one rescue only and the callback is
    // not reached twice.
    if (_continued) return;
    _continued = true;
    SetTouchTrigger(false);
    engine::StartRoutine(this, Rescue());
}

// From touch to cheer the waits add up to 3 + 4 + 2 + 4 + 0.5 + 2 = 15.5 seconds. Missing figures
// are skipped but their waits still run, so the routine reaches the callback even in a scene with
// parts left unset.
engine::Routine PatrolAccidentAnimation::Rescue() {
    engine::SkeletonAnimation* officer = policeOfficerSkeletonAnimation.Get();
    if (engine::AnimationState* state = StateOf(officer)) {
        state->SetAnimation(0, "radio-pull", false);
        state->AddAnimation(0, "radio-talk", false);
        state->AddAnimation(0, "radio-stand", true);
        const float pull = officer->data()->AnimationDuration("radio-pull");
        // The call is heard once the radio has been pulled out, hence the delay by that
        // animation's length. Without an officer figure there is nothing to wait for and it plays
        // at once.
        engine::InvokeDelayed(this, pull, [] { PlayEffect(AudioId::PoliceRadioCall); });
    } else {
        PlayEffect(AudioId::PoliceRadioCall);
    }
    co_await engine::WaitForSeconds(RADIO_DURATION);

    engine::SkeletonAnimation* ambulance = ambulanceAnimation.Get();
    if (ambulance) {
        ambulance->gameObject()->SetActive(true);
        if (engine::AnimationState* state = StateOf(ambulance)) state->SetAnimation(0, "drive-driver", true);
        if (ambulancePosition) {
            // The tween lasts exactly as long as the wait below, so the ambulance comes to rest as
            // the siren stops and its standing animation begins.
            engine::TweenPosition(ambulance->gameObject()->transform(), ambulancePosition->transform()->position(),
                                  AMBULANCE_DRIVE_DURATION)
                .WithEase(engine::Ease::OutQuad);
        }
    } else {
        LOG("Continue").Error("\"{0}\" has no ambulanceAnimation", gameObject()->Path());
    }
    Loop(AudioId::TruckAlarm, true);
    co_await engine::WaitForSeconds(AMBULANCE_DRIVE_DURATION);

    Loop(AudioId::TruckAlarm, false);
    if (engine::AnimationState* state = StateOf(ambulance)) state->SetAnimation(0, "stand-driver", true);
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveOut();
    // MoveTo works out its own time from distance and a random factor of up to 1.2 at 10 units a
    // second. Beyond about 16 units the run can outlast these 2 seconds, and the cloud would
    // appear before the paramedics arrive.
    co_await engine::WaitForSeconds(PARAMEDICS_MOVE_DURATION);

    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Show();
    Loop(AudioId::ActionCloud, true);
    co_await engine::WaitForSeconds(ACTION_CLOUD_DURATION);

    Loop(AudioId::ActionCloud, false);
    AccidentLocationLoader* loader = locationLoader.Get();
    engine::GameObject* accident = loader ? loader->currentLocation.Get() : nullptr;
    if (AnimationWithSound* player = accident ? accident->GetComponentInChildren<AnimationWithSound>(true) : nullptr) {
        if (engine::AnimationState* state = StateOf(player->skeletonAnimation.Get())) {
            // The accident changes to its resolved look while the cloud still covers it; the cloud
            // is hidden only after the short pause that follows.
            state->SetAnimation(0, MISSION_RESOLVED_ANIMATION_STATE, true);
        }
        player->Stop();
    }
    co_await engine::WaitForSeconds(CLOUD_CLEAR_PAUSE);

    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Hide();
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveIn();
    // The paramedics get the same time to run back as they had to come out, and the officer cheers
    // after it.
    co_await engine::WaitForSeconds(PARAMEDICS_MOVE_DURATION);

    if (engine::AnimationState* state = StateOf(officer)) state->SetAnimation(0, "cheer", true);
    // The callback is moved into a local before it is called, so the call does not depend on the
    // member while it runs; an empty one is skipped.
    if (std::function<void()> done = std::move(_onFinished)) done();
}

// Continue is registered by name as well as being public, so it can be called through the
// component's registration, while SetUp and Run are reached from code.
ENGINE_REGISTER_COMPONENT(PatrolAccidentAnimation, [](auto& type) {
    type.Field("policeCarController", &PatrolAccidentAnimation::policeCarController)
        .Field("policeOfficerSkeletonAnimation", &PatrolAccidentAnimation::policeOfficerSkeletonAnimation)
        .Field("movementEndPosition", &PatrolAccidentAnimation::movementEndPosition)
        .Field("ambulancePosition", &PatrolAccidentAnimation::ambulancePosition)
        .Field("ambulanceAnimation", &PatrolAccidentAnimation::ambulanceAnimation)
        .Field("paramedics", &PatrolAccidentAnimation::paramedics)
        .Field("actionCloud", &PatrolAccidentAnimation::actionCloud)
        .Field("locationLoader", &PatrolAccidentAnimation::locationLoader)
        .Field("touchTrigger", &PatrolAccidentAnimation::touchTrigger)
        .Method("Continue", &PatrolAccidentAnimation::Continue);
});

}  // namespace kelvaro
