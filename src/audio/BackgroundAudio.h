#pragma once
// BackgroundAudio: now and then one of a list of effects, at random waits, for as long as its
// scene object is on (birds, distant cars, chatter).

#include <vector>

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class BackgroundAudio : public engine::Component {
public:
    // Whole seconds; each wait is from minWaitingTime up to maxWaitingTime - 1.
    int minWaitingTime = 5;
    int maxWaitingTime = 10;
    std::vector<AudioId> backgroundSounds;

    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace kelvaro
