#pragma once
// The station's shared model: the phase of the station, the music and sky it shows (both kept
// across visits), the rooms that start behind their unveil cover, and whether the current visit is
// already leaving. One instance for the whole run; not saved. Whoever changes `state` dispatches
// HOUSE_STATE_UPDATED right after.

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "core/ids/GameIdentifiers.h"
#include "platform/base/EnumNames.h"

namespace kelvaro {

class House {
public:
    enum class State : std::int32_t {
        None = 0,
        HiddenObject = 1,
        AlertAccepted = 2,
        ReadyForMissionLaunch = 3,
        TransitionToMission = 4,
        TransitionToHome = 5,
        TutorialNonInteractive = 6,
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::HiddenObject, "HiddenObject"},
                             {State::AlertAccepted, "AlertAccepted"},
                             {State::ReadyForMissionLaunch, "ReadyForMissionLaunch"},
                             {State::TransitionToMission, "TransitionToMission"},
                             {State::TransitionToHome, "TransitionToHome"},
                             {State::TutorialNonInteractive, "TutorialNonInteractive"})

    State state = State::None;
    AudioId currentBackgroundMusic = AudioId::BackgroundMusicMain;
    SkyBackgroundId currentSkyBackground = SkyBackgroundId::Blue;
    std::vector<std::string> roomsToUnveil;

    // Back to the search; the music, the sky and the unveil list stay.
    void Reset() { state = State::HiddenObject; }

    // One leave per station visit: whatever leaves the station (the home button, the back key, the
    // alarm desk's car, a mini-game) asks here first, and only the first asker of a visit may go,
    // so two quick presses never load two scenes. The house opens every new visit.
    bool TryStartLeaving() {
        if (_leaving) return false;
        _leaving = true;
        return true;
    }
    bool isLeaving() const { return _leaving; }
    void BeginVisit() { _leaving = false; }

private:
    bool _leaving = false;
};

}  // namespace kelvaro

