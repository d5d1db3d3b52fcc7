#pragma once
// CycleThroughAudioLoopsController: one of several loops at a time, starting at a random one; it
// moves on to the next after each loop's length when switching automatically, or when told.

#include <vector>

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class CycleThroughAudioLoopsController : public engine::Component {
public:
    std::vector<AudioId> audioLoops;
    bool switchAutomatically = false;

    // Ends the current loop and starts the next one of the list (after the last, the first).
    void NextState();

    int currentIndex() const { return _currentIndex; }

    void Start() override;

private:
    engine::Routine MusicStep();
    void StartMusicStep();

    int _currentIndex = 0;
    engine::RoutineHandle _step;
};

}  // namespace kelvaro
