/*
 * Steers one patrol from registration to departure. OnRegister picks a location and starts a
 * random travel timer; when it ends the location is spawned and an arrival timer starts, and
 * reaching the location stops that timer and starts the mission. A finished mission pays out loot
 * and asks for a save. Departures through home, back, a continued scene or an arrival timeout meet
 * in SwitchToScene, and _acceptingInput lets just the first of them through. If no location can be
 * selected, the patrol goes directly back to the station.
 */
#include "mission/patrol/MissionMediator.h"

#include <algorithm>
#include <map>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "core/ids/CharacterAttributes.h"
#include "core/scenes/SceneNames.h"
#include "core/utils/ListExtensions.h"
#include "mission/Mission.h"
#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionLocationsController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Injector.h"
#include "platform/scene/Resources.h"
#include "platform/time/Time.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionMediator"};

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void MissionMediator::Inject(engine::Injector& in) {
    in.Get(mission);
    in.Get(configuration);
    in.Get(audioService);
    in.Get(uiState);
    in.Get(userState);
}

void MissionMediator::OnRegister() {
    MissionView* v = view.Get();
    // The view's signals are connected before a location is selected, so onStart can still arrive
    // after the selection has failed; OnStart checks _broken for that case.
    if (v) {
        subscriptions += v->onStart.Connect([this] { OnStart(); });
        subscriptions += v->onTimerFinished.Connect([this] { OnTimerFinished(); });
        subscriptions += v->onLocationReached.Connect([this] { OnLocationReached(); });
        subscriptions += v->onHomeButtonPressed.Connect([this] { OnHomeButtonPressed(); });
        subscriptions += v->onMissionFinished.Connect([this] { OnMissionFinished(); });
        subscriptions += v->onContinueMissionWithScene.Connect(
            [this](std::string sceneId) { HandleContinueMissionWithScene(sceneId); });
        subscriptions += v->onArrivalTimedOut.Connect([this] { OnArrivalTimedOut(); });
    }
    // The frame count keeps the ids of patrols registered in different frames apart, so removing
    // one patrol's back action leaves another's in place.
    _backButtonId = BACK_BUTTON_ACTION_ID_PREFIX + std::to_string(engine::Time::frameCount());
    if (!SelectLocation()) {
        ReturnToStationAtOnce();
        return;
    }
    InitializeTimer();
    if (v && v->backgroundMusicId != AudioId::None) audioService->PlayMusic(v->backgroundMusicId);
    uiState->AddBackButtonAction(_backButtonId, [this] { OnHomeButtonPressed(); });
    Listen<EventId::UI_TRANSITION_SHOW>(&MissionMediator::OnTransitionShow);
    // Set last: until here home, arrival timeouts and scene switches are ignored, and after a
    // failed selection they stay ignored.
    _acceptingInput = true;
}

void MissionMediator::OnRemove() {
    uiState->RemoveBackButtonAction(_backButtonId);
    if (MissionView* v = view.Get()) {
        // Both timers are stopped here as well, since the patrol can be removed without passing
        // through SwitchToScene.
        v->ClearTimer();
        v->ClearArrivalTimer();
    }
    subscriptions.Clear();
    audioService->StopAllLoops();
}

// Checks the scene's data first, then draws a location that was not visited recently. False means
// the patrol cannot run, and OnRegister then returns to the station.
bool MissionMediator::SelectLocation() {
    MissionView* v = view.Get();
    const std::vector<MissionLocationData> all = v ? v->GetLocations() : std::vector<MissionLocationData>{};
    // A patrol can only end where it can be told apart and left again.
    std::map<std::string, int> uses;
    // Ids are what the recent list is compared by, so a duplicate would hide both locations after
    // one visit. With ids a, b, a the count for a is 2 and the selection fails.
    for (const MissionLocationData& location : all) ++uses[location.id];
    for (const auto& [id, count] : uses) {
        if (count > 1) {
            LOG("SelectLocation").Error("Location id={0} is used by {1} locations of the scene; ids must be unique", id,
                                        count);
            return false;
        }
    }
    // All continuing locations are checked, not just the one drawn later, so a bad scene name
    // shows up on the first patrol instead of on an unlucky draw.
    if (v && v->locations) {
        for (const engine::Ref<MissionLocation>& ref : v->locations->locations) {
            const MissionLocation* location = ref.Get();
            if (!location || !location->continueMission) continue;
            if (location->continueMissionSceneId.empty() ||
                !engine::Resources::SceneExists(location->continueMissionSceneId)) {
                LOG("SelectLocation").Error("Location id={0} continues into scene \"{1}\", which does not exist",
                                            location->id, location->continueMissionSceneId);
                return false;
            }
        }
    }

    std::vector<std::string> sceneIds;
    for (const MissionLocationData& location : all) sceneIds.push_back(location.id);
    const std::vector<std::string> recent = mission->recentLocationIds();
    std::vector<MissionLocationData> available;
    // With a, b and c in the scene and a and x in the recent list, b and c remain available.
    for (const MissionLocationData& location : all) {
        if (!Contains(recent, location.id)) available.push_back(location);
    }
    if (available.empty()) {
        // Once all the scene's locations are recent, their entries are dropped and the round
        // starts again. If the recent list holds a, b, c and x, only x stays, because it belongs
        // to another scene. A scene without locations also comes through here, removes nothing and
        // fails at the check below.
        std::erase_if(mission->recentLocations,
                      [&sceneIds](const MissionLocationData& entry) { return Contains(sceneIds, entry.id); });
        available = all;
    }
    ListExtensions::Shuffle(available);
    if (available.empty()) {
        LOG("SelectLocation").Error("Failed to select location. Available locations count is zero.");
        return false;
    }
    _selectedLocation = available.front();
    mission->recentLocations.push_back(_selectedLocation);
    // The view cannot be null here: without one the list is empty and the method has already
    // returned.
    if (!v->SetLocation(_selectedLocation)) return false;
    LOG("SelectLocation").Info("Selected location id={0}", _selectedLocation.id);
    return true;
}

void MissionMediator::InitializeTimer() {
    // Sorting the two limits allows them to be configured in either order; a minimum of 30 and a
    // maximum of 20 still give a range from 20 to 30.
    const float low = std::min(configuration->mission.missionTravelTimeoutMin, configuration->mission.missionTravelTimeoutMax);
    const float high = std::max(configuration->mission.missionTravelTimeoutMin, configuration->mission.missionTravelTimeoutMax);
    const float duration = engine::Random::Range(low, high);
    LOG("InitializeTimer").Info("Starting timer with duration={0}", duration);
    if (MissionView* v = view.Get()) v->Timer(duration);
}

void MissionMediator::OnStart() {
    // After a failed selection the cover has to stay up until the station lifts it, so neither the
    // drive nor the hide event is started.
    if (_broken) return;
    if (MissionView* v = view.Get()) {
        if (MissionLocation* location = v->selectedLocation.Get()) location->StartDrive();
    }
    dispatcher->Dispatch<EventId::UI_TRANSITION_HIDE>();
}

void MissionMediator::OnTimerFinished() {
    LOG("OnTimerFinished").Info("Spawning mission location");
    MissionView* v = view.Get();
    if (!v) return;
    v->FinishSpawningWithSelectedLocation();
    _locationSpawned = true;
    // The arrival timer starts only once the road piece is placed, so the random travel time does
    // not count against it.
    v->StartArrivalTimer();
}

void MissionMediator::OnLocationReached() {
    if (MissionView* v = view.Get()) {
        // Stopped before the mission starts; otherwise the timeout could send the patrol home in
        // the middle of it.
        v->ClearArrivalTimer();
        v->StartMission(0.0f);
    }
}

void MissionMediator::OnArrivalTimedOut() {
    // A timeout that comes in while the patrol is already leaving is dropped before it can log an
    // error.
    if (!_acceptingInput) return;
    const float timeout = view ? view->arrivalTimeout : 0.0f;
    LOG("OnArrivalTimedOut").Error("Location id={0} was not reached {1}s after its road piece was placed; "
                                   "returning to the station", _selectedLocation.id, timeout);
    SwitchToScene(SceneNames::STATION);
}

// Gives the gangster's loot first, then the location's extra loot; a location can pay both. The
// save is requested last so that it includes what was added.
void MissionMediator::OnMissionFinished() {
    LOG("OnMissionFinished").Info("Mission finished");
    dispatcher->Dispatch<EventId::MISSION_FINISHED>();
    if (_selectedLocation.capturesGangster) {
        const CharacterId gangster = mission->selectedMissionGangster;
        // With no gangster selected only the capture reward is dropped; the extra loot and the
        // save still follow.
        if (gangster == CharacterId::None) {
            LOG("OnMissionFinished").Warning("Location id={0} captures the gangster, but none is selected",
                                             _selectedLocation.id);
        } else {
            mission->AddRecentGangster(gangster);
            AddLoot(CharacterAttributes::GetLootTypeId(gangster));
        }
    }
    if (_selectedLocation.extraLoot != LootTypeId::None) AddLoot(_selectedLocation.extraLoot);
    dispatcher->Dispatch<EventId::SAVE_USER_STATE>();
}

void MissionMediator::AddLoot(LootTypeId loot) {
    LOG("OnMissionFinished").Info("Adding loot={0}", loot);
    userState->AddLoot(loot);
}

void MissionMediator::OnHomeButtonPressed() {
    if (!_acceptingInput) {
        LOG("OnHomeButtonPressed").Info("The patrol is already leaving; home is ignored");
        return;
    }
    LOG("OnHomeButtonPressed").Info("OnHomeButtonPressed");
    audioService->PlayEffect(AudioId::UIButtonClickedStandard);
    SwitchToScene(SceneNames::STATION);
}

void MissionMediator::HandleContinueMissionWithScene(const std::string& sceneId) { SwitchToScene(sceneId); }

void MissionMediator::SwitchToScene(const std::string& sceneId) {
    if (!_acceptingInput) return;
    // Cleared before the show event is dispatched, because OnTransitionShow listens to that same
    // event and must not treat this departure as a second one.
    _acceptingInput = false;
    SwallowBackKey();
    if (MissionView* v = view.Get()) {
        v->ClearTimer();
        v->ClearArrivalTimer();
    }
    AudioService* audio = audioService;
    engine::Ref<MissionView> leaving = view;
    // The action runs later, possibly when this mediator is gone, so it captures the audio
    // service, a checked view reference and its own copy of the scene id, but not this. It is
    // stored before the dispatch so that it is ready for whoever handles the event.
    uiState->continueAction = [audio, leaving, sceneId] {
        audio->StopAllLoops();
        audio->StopMusic();
        if (MissionView* v = leaving.Get()) v->SwitchToScene(sceneId);
    };
    dispatcher->Dispatch<EventId::UI_TRANSITION_SHOW>();
}

void MissionMediator::ReturnToStationAtOnce() {
    // Tells OnStart to do nothing, since its connection to the view is still alive.
    _broken = true;
    _acceptingInput = false;
    audioService->StopAllLoops();
    // A patrol registers while the station's cover is still up, so the station can simply take
    // its place; the station lifts the cover when it registers.
    if (MissionView* v = view.Get()) v->SwitchToScene(SceneNames::STATION);
}

// Covers a transition begun elsewhere. The patrol gives up its input and timers, but leaves
// continueAction alone because the scene change belongs to whoever began it.
void MissionMediator::OnTransitionShow() {
    if (!_acceptingInput) return;
    LOG("OnTransitionShow").Info("The patrol scene is being left; home and back are ignored from now on");
    _acceptingInput = false;
    SwallowBackKey();
    if (MissionView* v = view.Get()) {
        v->ClearTimer();
        v->ClearArrivalTimer();
    }
}

void MissionMediator::SwallowBackKey() {
    uiState->RemoveBackButtonAction(_backButtonId);
    // Replaces the home action under the same id with one that only puts itself back, so further
    // back presses have no effect while the scene is being left. OnRemove takes it out by that id.
    uiState->AddBackButtonAction(_backButtonId, [this] { SwallowBackKey(); });
}

}  // namespace kelvaro
