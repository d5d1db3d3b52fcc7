/*
 * Runs one station visit. Registration opens the visit, connects the view's signals and calls
 * Init, which starts the alert timer, resets the state and brings in sky and music from the shared
 * House. When the timer ends, the alert starts at once or waits behind a popup. The home button
 * and the back key share OnHome, which claims the leave from House, then hands the scene load to
 * the UI transition.
 */
#include "station/house/HouseMediator.h"

#include <algorithm>

#include "audio/AudioService.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "localization/Localization.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Injector.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseMediator"};

// The entry after `value`, wrapping; the first entry when `value` is not in the list.
template <class T>
T NextOf(const std::vector<T>& list, T value) {
    // The list must not be empty, as front() is taken when nothing follows. In a list A, B, C, B
    // gives C, while C or an unlisted value gives A.
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end() || it + 1 == list.end()) return list.front();
    return *(it + 1);
}

}  // namespace

void HouseMediator::Inject(engine::Injector& in) {
    in.Get(house);
    in.Get(configuration);
    in.Get(mission);
    in.Get(audioService);
    in.Get(localization);
    in.Get(uiState);
}

void HouseMediator::OnRegister() {
    house->BeginVisit();
    uiState->currentScene = SceneNames::STATION;
    Listen<EventId::HOUSE_STATE_UPDATED>(&HouseMediator::OnHouseStateUpdated);
    if (HouseView* v = view.Get()) {
        subscriptions += v->onStart.Connect([this] { OnStart(); });
        subscriptions += v->onAlertTimerFinished.Connect([this] { OnAlertTimerFinished(); });
        subscriptions += v->onSwitchBackgroundMusic.Connect([this] { OnSwitchBackgroundMusic(); });
        subscriptions += v->onHomeButtonPressed.Connect([this] { OnHome(); });
    }
    // Comes after the listeners are in place, because Init dispatches HOUSE_STATE_UPDATED itself.
    Init();
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnHome(); });
}

void HouseMediator::OnRemove() {
    // Drops both the running timer and a waiting alert, so neither can start an alert after the
    // visit.
    if (HouseView* v = view.Get()) v->ClearAlertTimer();
    _postponedAlert.Reset();
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void HouseMediator::Init() {
    // Sorting the two limits lets them be configured in either order: 90 and 60 still give a delay
    // between 60 and 90.
    const float low = std::min(configuration->hiddenObject.timeoutMin, configuration->hiddenObject.timeoutMax);
    const float high = std::max(configuration->hiddenObject.timeoutMin, configuration->hiddenObject.timeoutMax);
    const float delay = engine::Random::Range(low, high);
    LOG("OnRegister").Info("Setting hidden object game timeout to {0}s", delay);
    if (HouseView* v = view.Get()) v->StartAlertTimer(delay);
    house->state = House::State::HiddenObject;
    dispatcher->Dispatch<EventId::HOUSE_STATE_UPDATED>();
    AdvanceSky();
    audioService->PlayMusic(house->currentBackgroundMusic);
    _acceptingInput = true;
}

void HouseMediator::OnStart() {
    CharacterSkinData skin;
    skin.uniform = localization->uniformId;
    skin.region = localization->regionId;
    if (HouseView* v = view.Get()) v->Setup(skin);
    dispatcher->Dispatch<EventId::UI_TRANSITION_HIDE>();
}

void HouseMediator::AdvanceSky() { house->currentSkyBackground = NextOf(_skyBackgrounds, house->currentSkyBackground); }

void HouseMediator::OnAlertTimerFinished() {
    // The timer may end after the station has moved on to another phase; the alert is then
    // dropped, not postponed.
    if (house->state != House::State::HiddenObject) return;
    LOG("OnAlertTimerFinished").Info("Triggering alert");
    if (!uiState->popupActive()) {
        dispatcher->Dispatch<EventId::ALERT_START_ALERT>();
        return;
    }
    _postponedAlert = dispatcher->AddListener<EventId::UI_POPUP_STATUS_CHANGED>(
        this, &HouseMediator::OnPopupStatusChangedWhileAlertWaits);
}

void HouseMediator::OnPopupStatusChangedWhileAlertWaits() {
    // Unsubscribes before dispatching, so one postponed alert is started once even if more popup
    // changes follow.
    _postponedAlert.Reset();
    dispatcher->Dispatch<EventId::ALERT_START_ALERT>();
}

void HouseMediator::OnSwitchBackgroundMusic() {
    const AudioId next = NextOf(_backgroundMusic, house->currentBackgroundMusic);
    // Kept in House, so the next visit's Init resumes the chosen track.
    house->currentBackgroundMusic = next;
    audioService->PlayMusic(next);
    audioService->PlayEffect(AudioId::ChangeRadioStation);
    LOG("OnSwitchBackgroundMusic").Info("Switching background music to {0}", next);
}

void HouseMediator::OnHome() {
    if (!_acceptingInput) return;
    if (!house->TryStartLeaving()) {
        // Something else in the station is leaving already; going home too would load two scenes.
        _acceptingInput = false;
        LOG("OnHome").Info("The station is already leaving; home is ignored");
        SwallowBackKey();
        return;
    }
    audioService->PlayEffect(AudioId::UIButtonClickedStandard);
    _acceptingInput = false;
    SwallowBackKey();
    UITransitionAndLoadScene(SceneNames::Home);
}

// Replaces the back action with one that merely registers itself again, so further back presses
// during the leave do not reach OnHome.
void HouseMediator::SwallowBackKey() {
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { SwallowBackKey(); });
}

void HouseMediator::UITransitionAndLoadScene(const std::string& sceneName) {
    AudioService* audio = audioService;
    engine::Ref<HouseView> leaving = view;
    // Captures copies and a checked reference instead of this, as the action may run after the
    // mediator is gone. It is stored before the dispatch so that it is ready when the transition
    // begins.
    uiState->continueAction = [audio, leaving, sceneName] {
        audio->StopAllLoops();
        if (HouseView* v = leaving.Get()) v->LoadScene(sceneName);
    };
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

}  // namespace kelvaro
