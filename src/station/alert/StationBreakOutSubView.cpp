/*
 * Plays the jailbreak as one timed coroutine: the camera is locked and pulled back, the blast and
 * shake follow, the intact bars give way to broken ones, and the alarm starts before the caller's
 * callback fires. A missing reference skips only its own step, so the sequence still reaches the
 * callback.
 */
#include "station/alert/StationBreakOutSubView.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StationBreakOutSubView"};

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

// Stopping the earlier run first keeps two sequences from driving the same camera and cells; a run
// cut short this way never reaches its callback.
void StationBreakOutSubView::Run(std::function<void()> onFinished) {
    engine::StopRoutine(_run);
    _run = engine::StartRoutine(this, RunBreakOut(std::move(onFinished)));
}

// `onFinished` is taken by value so that it lives in the coroutine's frame through the waits. The
// steps fall at 0 s (camera), 2 s (blast), 3 s (bars), 5 s (alarm) and 8 s (callback).
engine::Routine StationBreakOutSubView::RunBreakOut(std::function<void()> onFinished) {
    LOG("Run").Info("The crooks break out");
    if (CameraControllerHouseView* camera = cameraController.Get()) {
        camera->LockInput();
        if (CameraNode* overview = camera->overviewNode.Get()) camera->MoveToNode(overview, OVERVIEW_MOVE_DURATION);
    } else {
        LOG("Run").Error("\"{0}\" has no cameraController", gameObject()->name());
    }
    co_await engine::WaitForSeconds(2.0f);

    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::Explosion);
    // Looked up again because the reference may have emptied during the wait. The 1 s pull-back
    // has had its time by now, so the shake does not compete with it.
    if (CameraControllerHouseView* camera = cameraController.Get()) {
        engine::ShakeSettings shake;
        shake.vibrato = SHAKE_VIBRATO;
        shake.randomness = SHAKE_RANDOMNESS;
        shake.fadeOut = true;
        engine::ShakePosition(camera->transform(), SHAKE_DURATION, SHAKE_STRENGTH, shake);
    }
    SetAllActive(explosionItems, true);
    co_await engine::WaitForSeconds(1.0f);

    SetAllActive(jailsNormal, false);
    SetAllActive(jailsExploded, true);
    co_await engine::WaitForSeconds(2.0f);

    // Loop and light stay on when the routine ends; StationMediator stops the sound, in its switch
    // action or in OnRemove.
    if (AudioService* audio = AudioService::instance()) audio->PlayLoop(AudioId::StationAlert);
    if (engine::GameObject* light = alertSignal.Get()) {
        light->SetActive(true);
    } else {
        LOG("Run").Error("\"{0}\" has no alertSignal", gameObject()->name());
    }
    co_await engine::WaitForSeconds(3.0f);

    if (onFinished) onFinished();
}

ENGINE_REGISTER_COMPONENT(StationBreakOutSubView, [](auto& type) {
    type.Field("cameraController", &StationBreakOutSubView::cameraController)
        .Field("explosionItems", &StationBreakOutSubView::explosionItems)
        .Field("jailsNormal", &StationBreakOutSubView::jailsNormal)
        .Field("jailsExploded", &StationBreakOutSubView::jailsExploded)
        .Field("alertSignal", &StationBreakOutSubView::alertSignal);
});

}  // namespace kelvaro
