#pragma once
// MissionMediator: the logic of a patrol. It picks a location the child has not seen lately,
// times the drive, starts the location's scene when the car gets there, records what the mission
// gives when it ends, and leaves the scene (home, the back key, a chase scene) once. A patrol scene
// that cannot be played goes back to the station with one error line.

#include <string>

#include "mission/MissionLocationData.h"
#include "mission/patrol/MissionView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class AudioService;
class Configuration;
class Mission;
class UIState;
class UserState;

class MissionMediator : public engine::MediatorOf<MissionView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID_PREFIX = "mission_";

    Mission* mission = nullptr;
    Configuration* configuration = nullptr;
    AudioService* audioService = nullptr;
    UIState* uiState = nullptr;
    UserState* userState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    const std::string& backButtonId() const { return _backButtonId; }
    const MissionLocationData& selectedLocation() const { return _selectedLocation; }
    bool acceptingInput() const { return _acceptingInput; }

private:
    // False after the error line when the scene's locations cannot make a patrol.
    bool SelectLocation();
    void InitializeTimer();
    void OnStart();
    void OnTimerFinished();
    void OnLocationReached();
    void OnMissionFinished();
    void AddLoot(LootTypeId loot);
    void OnHomeButtonPressed();
    void OnArrivalTimedOut();
    void HandleContinueMissionWithScene(const std::string& sceneId);
    void SwitchToScene(const std::string& sceneId);
    // The patrol could not start: back to the station behind the cover that is still up.
    void ReturnToStationAtOnce();
    // Any transition shown from now on takes this scene away (the finished screen's too).
    void OnTransitionShow();
    void SwallowBackKey();

    std::string _backButtonId;
    MissionLocationData _selectedLocation;
    bool _acceptingInput = false;
    bool _broken = false;
    bool _locationSpawned = false;
};

}  // namespace kelvaro
