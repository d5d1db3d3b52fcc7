/*
 * Ties the home screen's buttons to events, saved progress, music and the back button. OnRegister
 * does the wiring and needs Inject to have run, since the injected services are used unchecked.
 * Rewards, parent area and settings dispatch an event and call Hide; Start and the debug jump
 * instead leave their next step in uiState->continueAction and ask for the transition. Those two
 * share the _acceptingInput flag, which they clear and OnShown sets again.
 */
#include "ui/home/HomeMediator.h"

#include <string>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "state/ProgressMarkerId.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HomeMediator"};

}  // namespace

void HomeMediator::Inject(engine::Injector& in) {
    in.Get(userState);
    in.Get(audioService);
    in.Get(uiState);
}

void HomeMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    HomeView* v = view.Get();
    uiState->currentScene = SceneNames::Home;
    // Without a view the buttons stay unconnected, but the scene name, progress marker, music and
    // back button are still set up.
    if (v) {
        subscriptions += v->onOpenRewards.Connect([this] { OnOpenRewards(); });
        subscriptions += v->onStart.Connect([this] { OnStart(); });
        subscriptions += v->onParentArea.Connect([this] { OnParentArea(); });
        subscriptions += v->onSettings.Connect([this] { OnSettings(); });
        subscriptions += v->onDebugUITransitionAndContinueWith.Connect(
            [this](std::function<void()> callback) { HandleDebugUITransitionAndContinueWith(std::move(callback)); });
    }
    dispatcher->Dispatch<EventId::UI_TRANSITION_HIDE>();
    // Has to be read before the marker is added below, or the first visit would never be seen and
    // the tutorial lock never applied.
    const bool firstVisit = !userState->HasProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
    if (v) v->SetTutorialLockedItems(firstVisit);
    if (firstVisit) {
        userState->AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
        // Dispatched after the marker is added, so that the state being saved already contains it.
        dispatcher->Dispatch<EventId::SAVE_USER_STATE>();
    }
    audioService->PlayMusic(AudioId::BackgroundMusicMain);
    const AudioServiceComponent* component = audioService->component();
    // Both the component and its source may be absent; that is logged as not playing.
    const bool playing = component && component->backgroundSource() && component->backgroundSource()->isPlaying();
    LOG("OnRegister").Info("Main music playing={0}", playing);
    engine::Ref<HomeView> home = view;
    // The action is kept in uiState rather than here, so it holds a reference it can test instead
    // of a plain pointer to a view that may be gone.
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [home] {
        if (HomeView* h = home.Get()) h->LeaveApplication();
    });
    _acceptingInput = true;
    _state = State::Shown;
}

// Uses the same id as OnRegister, so the back button stops leading to this screen once the
// mediator is removed.
void HomeMediator::OnRemove() { uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID); }

void HomeMediator::OnShown() {
    UIScreenMediator::OnShown();
    _acceptingInput = true;
}

void HomeMediator::PlayClick() {
    audioService->PlayEffect(AudioId::UIButtonClickedStandard);
}

void HomeMediator::OnOpenRewards() {
    if (!acceptingInput()) return;
    PlayClick();
    dispatcher->Dispatch<EventId::OPEN_COLLECTION_POPUP>();
    Hide();
}

void HomeMediator::OnParentArea() {
    if (!acceptingInput()) return;
    PlayClick();
    // The screen is told to hide before the next one is requested; OnSettings keeps the same
    // order.
    Hide();
    dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::ParentArea});
}

void HomeMediator::OnSettings() {
    if (!acceptingInput()) return;
    PlayClick();
    Hide();
    dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Settings});
}

void HomeMediator::OnStart() {
    // Start looks only at its own flag: it is obeyed while the screen fades towards settings.
    if (!_acceptingInput) return;
    PlayClick();
    // Cleared before the transition is requested, so a second tap on Start, or the debug jump, is
    // ignored meanwhile.
    _acceptingInput = false;
    // The marker decides the scene: while STATION_TUTORIAL_FINISHED is missing, Start leads to
    // TUTORIAL_STATION, afterwards to STATION.
    const bool tutorialDone = userState->HasProgressMarker(ProgressMarkerId::STATION_TUTORIAL_FINISHED);
    const std::string target = tutorialDone ? SceneNames::STATION : SceneNames::TUTORIAL_STATION;
    engine::Ref<HomeView> home = view;
    // Stored before the transition event goes out, so that a handler reading it during the
    // dispatch finds this action and not an older one. The target is copied because the action
    // outlives this call.
    uiState->continueAction = [home, target] {
        if (HomeView* h = home.Get()) h->SwitchToScene(target);
    };
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

void HomeMediator::HandleDebugUITransitionAndContinueWith(std::function<void()> callback) {
    if (!_acceptingInput) return;
    PlayClick();
    _acceptingInput = false;
    // The same single slot that OnStart fills, so whichever is set last is the step that remains.
    uiState->continueAction = std::move(callback);
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

}  // namespace kelvaro
