#pragma once
// AnimationWithSound: replays one animation of a skeleton over and over, sounding an effect at
// the start of every pass.

#include <string>

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class AnimationWithSound : public engine::Component {
public:
    struct AnimationSoundPair {
        std::string animationId;
        AudioId soundId = AudioId::None;
    };

    AnimationSoundPair animationAndSound;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // Ends the replay.
    void Stop();

    void Start() override;

private:
    engine::Routine Loop();
};

}  // namespace kelvaro
