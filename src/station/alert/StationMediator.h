#pragma once
// The station's alarm desk: a while after the station starts either the telephone rings (the
// answered call sounds the alarm, and the child sends the police car out) or, with crooks in the
// jail, they break out and the officers chase them on foot. It also leaves the station for the
// patrol, the wanted game or home, once per visit and only behind the transition, and sets up the
// mission the patrol or the chase will play.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/framework/Mediator.h"
#include "platform/time/Routine.h"
#include "station/alert/StationView.h"

namespace kelvaro {

class AudioService;
class Configuration;
class House;
class Mission;
class UIState;

class StationMediator : public engine::MediatorOf<StationView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "station";
    static constexpr float PHONE_TIME_MIN = 10.0f;
    static constexpr float PHONE_TIME_MAX = 20.0f;
    static constexpr float JAILBREAK_TIME_MIN = 10.0f;
    // The latest jailbreak is this many seconds, less JAILBREAK_TIME_PER_CROOK for every crook.
    static constexpr float JAILBREAK_TIME_BASE = 30.0f;
    static constexpr float JAILBREAK_TIME_PER_CROOK = 3.0f;
    static constexpr float POPUP_RETRY_INTERVAL = 1.0f;
    // A full jail breaks out whatever the times.
    static constexpr std::size_t FULL_JAIL = 5;

    Configuration* configuration = nullptr;
    Mission* mission = nullptr;
    UIState* uiState = nullptr;
    AudioService* audioService = nullptr;
    House* house = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    // The times drawn for a jail of `crooks`: the phone 10 to 20 s, a jailbreak 10 to 30 - 3 per crook
    // s, or never (the largest float) with the jail empty.
    struct EventTimes {
        float phone = 0.0f;
        float jailbreak = 0.0f;
    };
    static EventTimes DrawEventTimes(std::size_t crooks);
    static bool IsJailbreak(const EventTimes& times, std::size_t crooks);

    // Draws the times and arms the event (done at registration).
    void SetUpEvent();
    // Arms the event for chosen times, replacing the one armed.
    void SetUpEvent(EventTimes times);

    // The scenery for the next mission, and a new gangster and getaway car unless the last one is
    // still free.
    void SetUpMission();
    static void SetUpMission(Mission& mission, Configuration& configuration);

    bool acceptingInput() const { return _acceptingInput; }
    bool eventPending() const { return _event.IsRunning(); }

protected:
    // The scene a leave unloads: the one the desk is in ("Station", or the tutorial's station).
    virtual std::string sceneToUnload() const;
    virtual std::string patrolScene() const;
    virtual void HandleRespondedToPhone();
    virtual void HandleCarTouched();
    void HandleOnExit();
    void HandleWantedTouched();
    // Leaves behind the transition, unless something is leaving already; `action` runs when the
    // cover is up.
    void HandleUITransitionAndContinueWith(std::function<void()> action);
    // The action of a plain leave for `sceneName`.
    std::function<void()> SwitchAction(const std::string& sceneName, bool setUpMission) const;
    // Takes this visit's one leave, or refuses (and stops taking input) when the house already has.
    bool TryStartLeaving(const char* method);

    bool _acceptingInput = false;

private:
    engine::Routine RunEvent(EventTimes times);
    void StartJailbreak();
    void OnJailbreakFinished();
    void OnPopupStatusChanged();

    engine::RoutineHandle _event;
};

}  // namespace kelvaro
