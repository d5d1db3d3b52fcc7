#pragma once
// HomeRunningAnimationAudio: the two footstep beats of the home screen's running animation,
// started by that animation's own events.

#include "platform/object/Component.h"

namespace kelvaro {

class HomeRunningAnimationAudio : public engine::Component {
public:
    // Seconds after Play at which the two beats sound.
    static constexpr float FIRST_BEAT_DELAY = 1.5f;
    static constexpr float SECOND_BEAT_DELAY = 6.5f;

    void Play();
};

}  // namespace kelvaro
