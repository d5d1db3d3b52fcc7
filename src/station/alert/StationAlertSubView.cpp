/*
 * Plays the telephone scene with two routines: one repeats the ringing, the other runs the
 * conversation, raises the alarm and moves the camera. StartPhoneCall begins the first;
 * HandleRespondToPhone just raises an event, and StartAlert ends the ringing and begins the
 * second. OnVehicleLeaving breaks off what is still under way. _shouldRunPhoneCall marks a call in
 * progress and is tested by the handlers, while _ringingPaused silences a call without ending it.
 */
#include "station/alert/StationAlertSubView.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StationAlertSubView"};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void StationAlertSubView::StartPhoneCall() {
    // Stopping the earlier routine leaves a single ringing loop when this is called twice.
    engine::StopRoutine(_phoneCall);
    _phoneCall = engine::StartRoutine(this, RunPhoneCall());
}

engine::Routine StationAlertSubView::RunPhoneCall() {
    LOG("RunPhoneCall").Info("The telephone rings");
    SetActive(answerPhoneTouchTrigger, true);
    _shouldRunPhoneCall = true;
    ShowRinging(!_ringingPaused);
    while (_shouldRunPhoneCall) {
        // While paused the loop goes on waiting without touching the officer, so ringing can
        // resume without a new routine.
        if (!_ringingPaused) SetOfficer("sit-ring", false, "sit", true);
        co_await engine::WaitForSeconds(RING_INTERVAL);
    }
}

void StationAlertSubView::HandleRespondToPhone() {
    // Ignores a touch when no call is in progress. This method leaves the flag set; it is lowered
    // in RunStartAlert or OnVehicleLeaving.
    if (!_shouldRunPhoneCall) return;
    SetActive(answerPhoneTouchTrigger, false);
    onRespondedToPhone.Raise();
}

void StationAlertSubView::SetRingingPaused(bool paused) {
    if (paused == _ringingPaused) return;
    _ringingPaused = paused;
    // Without a call the pause is just remembered, and RunPhoneCall reads it when the next call
    // starts.
    if (!_shouldRunPhoneCall) return;
    ShowRinging(!paused);
    if (paused) {
        SetOfficer("sit", true);
    } else {
        SetOfficer("sit-ring", false, "sit", true);
    }
}

void StationAlertSubView::ShowRinging(bool ringing) {
    for (const engine::Ref<engine::GameObject>& item : phoneRingingItems) SetActive(item, ringing);
    if (AudioService* audio = AudioService::instance()) {
        if (ringing) {
            audio->PlayLoop(AudioId::TelephoneRings);
        } else {
            audio->StopLoop(AudioId::TelephoneRings);
        }
    }
}

void StationAlertSubView::StartAlert() {
    engine::StopRoutine(_alert);
    _alert = engine::StartRoutine(this, RunStartAlert());
}

engine::Routine StationAlertSubView::RunStartAlert() {
    LOG("RunStartAlert").Info("The desk officer answers; the alarm follows");
    AudioService* audio = AudioService::instance();
    // Stopping the routine alone would not be enough: with the flag still set, lifting a pause
    // during the conversation would start the ringing sound again.
    _shouldRunPhoneCall = false;
    engine::StopRoutine(_phoneCall);
    ShowRinging(false);
    if (audio) audio->PlayEffect(AudioId::TelephonePickUp);
    _talk = engine::InvokeDelayed(this, TALK_DELAY, [] {
        if (AudioService* a = AudioService::instance()) a->PlayLoop(AudioId::TelephoneTalk);
    });
    CameraControllerHouseView* camera = cameraController.Get();
    if (!camera) LOG("RunStartAlert").Error("\"{0}\" has no cameraController", gameObject()->name());
    if (camera && phoneCameraNode) {
        // The pick-up animation is handed to the move as its callback. Without a camera or node
        // there is no move to tie it to, so the other branch starts it directly.
        camera->MoveToNode(phoneCameraNode.Get(), PHONE_MOVE_DURATION,
                           [this] { SetOfficer("sit-pick-up", false, "sit-hop-off", false); });
    } else {
        if (camera) LOG("RunStartAlert").Error("\"{0}\" has no phoneCameraNode", gameObject()->name());
        SetOfficer("sit-pick-up", false, "sit-hop-off", false);
    }
    // The wait counts from the start of the camera move, so the time of that move is part of
    // CALL_DURATION.
    co_await engine::WaitForSeconds(CALL_DURATION);

    // Cancelled before the loop is stopped, so that a talk still waiting for its delay cannot
    // start after the stop.
    engine::Cancel(_talk);
    if (audio) {
        audio->StopLoop(AudioId::TelephoneTalk);
        audio->PlayEffect(AudioId::TelephonePutDown);
        audio->PlayLoop(AudioId::StationAlert);
    }
    SetActive(alertSignal, true);
    if (!alertSignal) LOG("RunStartAlert").Error("\"{0}\" has no alertSignal", gameObject()->name());
    camera = cameraController.Get();  // it may have gone while the officer talked
    if (!camera) co_return;
    if (CameraNode* overview = camera->overviewNode.Get()) camera->MoveToNode(overview, ALARM_MOVE_DURATION);
    if (!garageCameraNode) {
        LOG("RunStartAlert").Error("\"{0}\" has no garageCameraNode", gameObject()->name());
        co_return;
    }
    engine::Ref<CameraControllerHouseView> cameraRef = cameraController;
    engine::Ref<CameraNode> garage = garageCameraNode;
    // The delay equals the duration of the overview move, so the garage move starts when that one
    // is due to end. The references are tested again at that time, because the camera or the node
    // may be gone by then.
    _garageMove = engine::InvokeDelayed(this, ALARM_MOVE_DURATION, [cameraRef, garage] {
        if (cameraRef && garage) cameraRef->MoveToNode(garage.Get(), ALARM_MOVE_DURATION);
    });
}

void StationAlertSubView::OnVehicleLeaving() {
    // Cancelled outside the check below, because the alert routine has already finished while this
    // delayed move is pending.
    engine::Cancel(_garageMove);
    // Breaking off during the conversation means the alarm sound and signal are not switched on;
    // if they are already on, this method leaves them on.
    if (_alert.IsRunning()) {
        engine::StopRoutine(_alert);
        engine::Cancel(_talk);
        if (AudioService* audio = AudioService::instance()) audio->StopLoop(AudioId::TelephoneTalk);
    }
    if (_shouldRunPhoneCall) {
        _shouldRunPhoneCall = false;
        engine::StopRoutine(_phoneCall);
        ShowRinging(false);
        SetActive(answerPhoneTouchTrigger, false);
    }
}

void StationAlertSubView::SetOfficer(std::string_view animation, bool loop, std::string_view queued, bool queuedLoop) {
    engine::SkeletonAnimation* officer = officerSkeletonAnimation.Get();
    // Without a usable officer the animation is skipped, while the sounds and camera moves of the
    // callers go on.
    if (!officer || !officer->Initialize()) return;
    engine::AnimationState* tracks = officer->animationState();
    if (!tracks) return;
    // SetAnimation replaces what the track is playing and AddAnimation queues behind it. Answering
    // the phone thus plays "sit-pick-up", then "sit-hop-off", then loops "stand-blink".
    tracks->SetAnimation(SPINE_DEFAULT_TRACK, animation, loop);
    if (!queued.empty()) {
        tracks->AddAnimation(SPINE_DEFAULT_TRACK, queued, queuedLoop);
        // After hopping off the chair the officer stands and breathes instead of freezing.
        if (!queuedLoop && queued == "sit-hop-off") tracks->AddAnimation(SPINE_DEFAULT_TRACK, "stand-blink", true);
    }
}

ENGINE_REGISTER_COMPONENT(StationAlertSubView, [](auto& type) {
    type.Field("officerSkeletonAnimation", &StationAlertSubView::officerSkeletonAnimation)
        .Field("answerPhoneTouchTrigger", &StationAlertSubView::answerPhoneTouchTrigger)
        .Field("startMissionTouchTrigger", &StationAlertSubView::startMissionTouchTrigger)
        .Field("alertSignal", &StationAlertSubView::alertSignal)
        .Field("phoneCameraNode", &StationAlertSubView::phoneCameraNode)
        .Field("garageCameraNode", &StationAlertSubView::garageCameraNode)
        .Field("cameraController", &StationAlertSubView::cameraController)
        .Field("phoneRingingItems", &StationAlertSubView::phoneRingingItems)
        .Method("StartPhoneCall", &StationAlertSubView::StartPhoneCall)
        .Method("HandleRespondToPhone", &StationAlertSubView::HandleRespondToPhone)
        .Method("StartAlert", &StationAlertSubView::StartAlert);
});

}  // namespace kelvaro
