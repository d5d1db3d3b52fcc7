/*
 * Times the station's next event and carries out the ways of leaving. Registration connects the
 * view's signals, opens input and arms a coroutine that waits, holds back while a popup is open,
 * then rings the phone or starts the jailbreak. Touches, the back button and the jailbreak each
 * claim the leave from the house, store a continue action in UIState and dispatch the transition
 * event. They share `_acceptingInput`, which closes once one of them is under way.
 */
#include "station/alert/StationMediator.h"

#include <algorithm>
#include <limits>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneManagementUtils.h"
#include "core/scenes/SceneNames.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Injector.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "station/alert/StationAlertSubView.h"
#include "station/alert/StationBreakOutSubView.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StationMediator"};

}  // namespace

void StationMediator::Inject(engine::Injector& in) {
    in.Get(configuration);
    in.Get(mission);
    in.Get(uiState);
    in.Get(audioService);
    in.Get(house);
}

void StationMediator::OnRegister() {
    StationView* v = view.Get();
    if (v) {
        subscriptions += v->onCarTouched.Connect([this] { HandleCarTouched(); });
        subscriptions += v->onWantedTouched.Connect([this] { HandleWantedTouched(); });
        subscriptions += v->onExit.Connect([this] { HandleOnExit(); });
        if (StationAlertSubView* alert = v->alertSubView.Get()) {
            subscriptions += alert->onRespondedToPhone.Connect([this] { HandleRespondedToPhone(); });
        } else {
            LOG("OnRegister").Error("\"{0}\" has no alertSubView", v->gameObject()->name());
        }
    }
    Listen<EventId::UI_POPUP_STATUS_CHANGED>(&StationMediator::OnPopupStatusChanged);
    uiState->currentScene = SceneNames::STATION;
    dispatcher->Dispatch<EventId::UI_TRANSITION_HIDE>();
    _acceptingInput = true;
    audioService->PlayMusic(AudioId::BackgroundMusicMain);
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { HandleOnExit(); });
    SetUpEvent();
}

// The event is stopped before the loops, so that it cannot start a call once they are silent.
void StationMediator::OnRemove() {
    engine::StopRoutine(_event);
    audioService->StopLoop(AudioId::StationAlert);
    audioService->StopLoop(AudioId::TelephoneRings);
    audioService->StopLoop(AudioId::TelephoneTalk);
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

// With 2 crooks the latest jailbreak is 30 - 3 * 2 = 24 s. From 7 crooks on the formula falls
// below the 10 s minimum (30 - 21 = 9), and std::max keeps the range from turning upside down. The
// largest float for an empty jail makes std::min in RunEvent pick the phone's time.
StationMediator::EventTimes StationMediator::DrawEventTimes(std::size_t crooks) {
    EventTimes times;
    times.phone = engine::Random::Range(PHONE_TIME_MIN, PHONE_TIME_MAX);
    if (crooks == 0) {
        times.jailbreak = std::numeric_limits<float>::max();
    } else {
        const float latest = JAILBREAK_TIME_BASE - JAILBREAK_TIME_PER_CROOK * static_cast<float>(crooks);
        times.jailbreak = engine::Random::Range(JAILBREAK_TIME_MIN, std::max(JAILBREAK_TIME_MIN, latest));
    }
    return times;
}

// The comparison is strict, so a tie goes to the phone. With the phone at 12 s and the jailbreak
// at 11 s one crook is enough; with the times swapped the phone rings unless five or more are
// held.
bool StationMediator::IsJailbreak(const EventTimes& times, std::size_t crooks) {
    return (times.jailbreak < times.phone && crooks > 0) || crooks >= FULL_JAIL;
}

void StationMediator::SetUpEvent() { SetUpEvent(DrawEventTimes(mission->gangstersCaught.size())); }

void StationMediator::SetUpEvent(EventTimes times) {
    StationView* v = view.Get();
    if (!v) return;
    engine::StopRoutine(_event);
    LOG("SetUpEvent").Info("Phone in {0}s, jailbreak in {1}s, {2} in the jail", times.phone,
                           times.jailbreak, mission->gangstersCaught.size());
    _event = engine::StartRoutine(v, RunEvent(times));
}

engine::Routine StationMediator::RunEvent(EventTimes times) {
    // Only the earlier time counts: phone 12 s and jailbreak 14 s wait 12 s. With a full jail the
    // break-out then comes at 12 s too, although that time was drawn for the phone.
    co_await engine::WaitForSeconds(std::min(times.phone, times.jailbreak));
    while (uiState->popupActive()) co_await engine::WaitForSeconds(POPUP_RETRY_INTERVAL);
    // The child may have left during the waits, so this is checked only now. The crooks are also
    // counted afresh below, not taken from when the times were drawn.
    if (!_acceptingInput || house->isLeaving()) co_return;
    if (IsJailbreak(times, mission->gangstersCaught.size())) {
        StartJailbreak();
        co_return;
    }
    StationView* v = view.Get();
    if (StationAlertSubView* alert = v ? v->alertSubView.Get() : nullptr) alert->StartPhoneCall();
}

// The leave is claimed before the jail is emptied, so a refused jailbreak keeps its crooks.
// Without a break-out sub-view the show is skipped and the chase follows at once.
void StationMediator::StartJailbreak() {
    if (!TryStartLeaving("RunEvent")) return;
    _acceptingInput = false;
    mission->gangstersCaught.clear();
    StationView* v = view.Get();
    StationBreakOutSubView* breakOut = v ? v->breakOutSubView.Get() : nullptr;
    if (!breakOut) {
        LOG("RunEvent").Error("\"{0}\" has no breakOutSubView", v ? v->gameObject()->name() : std::string{});
        OnJailbreakFinished();
        return;
    }
    // The callback tests this reference before it touches `this`, so once the view is gone a late
    // callback does nothing.
    engine::Ref<StationView> station = view;
    breakOut->Run([this, station] {
        if (station) OnJailbreakFinished();
    });
}

void StationMediator::OnJailbreakFinished() {
    // Stored before the dispatch, so that whoever handles the event finds the action in place.
    uiState->continueAction = SwitchAction(SceneNames::CHASE_ON_FOOT, true);
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

void StationMediator::OnPopupStatusChanged() {
    StationView* v = view.Get();
    if (StationAlertSubView* alert = v ? v->alertSubView.Get() : nullptr) alert->SetRingingPaused(uiState->popupActive());
}

void StationMediator::HandleRespondedToPhone() {
    StationView* v = view.Get();
    if (StationAlertSubView* alert = v ? v->alertSubView.Get() : nullptr) alert->StartAlert();
}

void StationMediator::HandleCarTouched() {
    if (!_acceptingInput) return;
    _acceptingInput = false;
    StationView* v = view.Get();
    if (!v) return;
    // Without a single car to send, nothing leaves; the house's home button still does.
    if (!v->FindVehicleDriver(MissionVehicleId::Car)) return;
    if (!TryStartLeaving("HandleCarTouched")) return;
    audioService->PlayEffect(AudioId::TruckAccelerate);
    engine::Ref<StationView> station = view;
    // The entry was found above, so the returned bool is not needed. The callback runs when the
    // car has gone, or within this very call if the entry has no vehicle.
    v->StartVehicle(MissionVehicleId::Car, [this, station] {
        if (!station) return;
        uiState->continueAction = SwitchAction(patrolScene(), true);
        dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
    });
}

void StationMediator::HandleOnExit() { HandleUITransitionAndContinueWith(SwitchAction(SceneNames::Home, false)); }

void StationMediator::HandleWantedTouched() {
    HandleUITransitionAndContinueWith(SwitchAction(SceneNames::WANTED, false));
}

void StationMediator::HandleUITransitionAndContinueWith(std::function<void()> action) {
    if (!_acceptingInput) return;
    _acceptingInput = false;
    if (!TryStartLeaving("HandleUITransitionAndContinueWith")) return;
    uiState->continueAction = std::move(action);
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

bool StationMediator::TryStartLeaving(const char* method) {
    if (house->TryStartLeaving()) return true;
    _acceptingInput = false;
    LOG(method).Info("The station is already leaving");
    return false;
}

// The closure holds the service pointers and both scene names instead of `this`, so it does not
// need the mediator when it runs, but the services must still exist. The scene to unload is fixed
// when the action is built, while the mission is drawn only when it runs.
std::function<void()> StationMediator::SwitchAction(const std::string& sceneName, bool setUpMission) const {
    AudioService* audio = audioService;
    Mission* m = mission;
    Configuration* config = configuration;
    const std::string leaving = sceneToUnload();
    return [audio, m, config, sceneName, leaving, setUpMission] {
        if (setUpMission) SetUpMission(*m, *config);
        audio->StopAllLoops();
        SceneManagementUtils::SwitchToSceneAndCleanUpAssets(sceneName, leaving);
    };
}

void StationMediator::SetUpMission() { SetUpMission(*mission, *configuration); }

void StationMediator::SetUpMission(Mission& mission, Configuration& configuration) {
    mission.selectedScenery = configuration.mission.availableSceneries.GetNextRandom();
    // Gangster and car are drawn together or not at all, while the scenery is drawn on every call.
    // Clearing the flag keeps the pair for later missions until the flag is set again or the
    // selection is None.
    if (mission.selectedMissionGangster == CharacterId::None || mission.shouldSpawnNewGangster) {
        mission.selectedMissionGangster = mission.availableGangsters.GetNextRandom();
        mission.selectedGangsterCar = mission.availableGangsterCars.GetNextRandom();
        mission.shouldSpawnNewGangster = false;
    }
    LOG("SetUpMission").Info("Scenery {0}, gangster {1} in {2}", mission.selectedScenery,
                             mission.selectedMissionGangster, mission.selectedGangsterCar);
}

std::string StationMediator::sceneToUnload() const {
    const StationView* v = view.Get();
    const engine::Scene* scene = v ? engine::SceneManager::SceneOf(v->gameObject()) : nullptr;
    return scene ? scene->name() : std::string(SceneNames::STATION);
}

std::string StationMediator::patrolScene() const { return SceneNames::PATROL; }

}  // namespace kelvaro
