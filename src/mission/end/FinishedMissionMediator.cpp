/*
 * Runs the end of a patrol as a small state machine: finished screen shown, input accepted, then
 * continued. The button's signal and the timed routine both end in OnContinue, where two flags let
 * only the first through. The scene switch is not made here but stored in the UI state as an
 * action for the transition.
 */
#include "mission/end/FinishedMissionMediator.h"

#include <string>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneManagementUtils.h"
#include "core/scenes/SceneNames.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"FinishedMissionMediator"};

}  // namespace

void FinishedMissionMediator::Inject(engine::Injector& in) {
    in.Get(mission);
    in.Get(uiState);
    in.Get(audioService);
}

void FinishedMissionMediator::OnRegister() {
    Listen<EventId::MISSION_FINISHED>(&FinishedMissionMediator::OnMissionFinished);
    if (FinishedMissionView* v = view.Get()) subscriptions += v->onContinue.Connect([this] { OnContinue(); });
}

// Stops the timer so that it cannot call OnContinue once the mediator is removed.
void FinishedMissionMediator::OnRemove() { engine::StopRoutine(_celebration); }

void FinishedMissionMediator::OnMissionFinished() {
    FinishedMissionView* v = view.Get();
    if (!v || _continued) return;
    LOG("OnMissionFinished").Info("Mission finished");
    v->Show();
    audioService->PlayLoop(AudioId::KidsCheer);
    // A repeated finish before continuing restarts the celebration instead of running two timers.
    engine::StopRoutine(_celebration);
    _celebration = engine::StartRoutine(v, Celebration());
}

engine::Routine FinishedMissionMediator::Celebration() {
    // The rest of this frame: a touch that came with the finish itself does not count.
    if (CELEBRATION_DURATION_MINIMUM > 0.0f) {
        co_await engine::WaitForSeconds(CELEBRATION_DURATION_MINIMUM);
    } else {
        co_await engine::EndOfFrame();
    }
    _acceptingInput = true;
    co_await engine::WaitForSeconds(CELEBRATION_DURATION_MAXIMUM);
    OnContinue();
}

void FinishedMissionMediator::OnContinue() {
    // Ignores a touch before the celebration accepts input, and whichever of touch and timeout
    // comes second.
    if (!_acceptingInput) return;
    _acceptingInput = false;
    _continued = true;
    audioService->StopLoop(AudioId::KidsCheer);
    engine::StopRoutine(_celebration);
    FinishedMissionView* v = view.Get();
    // Without a view or scene the name stays empty, and the transition is still requested.
    const engine::Scene* scene = v ? engine::SceneManager::SceneOf(v->gameObject()) : nullptr;
    const std::string leaving = scene ? scene->name() : std::string{};
    LOG("OnContinue").Info("Back to the station from \"{0}\"", leaving);
    AudioService* audio = audioService;
    // Captures the service pointer and a copy of the name, not the mediator, which may be gone
    // when the action runs.
    uiState->continueAction = [audio, leaving] {
        audio->StopAllLoops();
        audio->StopMusic();
        SceneManagementUtils::SwitchToSceneAndCleanUpAssets(SceneNames::STATION, leaving);
    };
    // Dispatched last, so the action is already stored when the transition starts.
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

}  // namespace kelvaro
