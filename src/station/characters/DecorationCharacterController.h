#pragma once
// DecorationCharacterController: a figure of the scenery that idles and plays a touch animation
// when touched. Each list is drawn like a bag: every entry comes once before any repeats.
// DecorationCharacterControllerWithAudio draws animation-and-sound pairs for the touch and
// sounds the pair's effect at once.

#include <string>
#include <vector>

#include "audio/AnimationWithSound.h"
#include "core/utils/RandomList.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AnimationState;
class SkeletonAnimation;
}  // namespace engine

namespace kelvaro {

class DecorationCharacterController : public engine::Component {
public:
    static constexpr float IDLE_DELAY_MAX = 0.5f;

    std::vector<std::string> idleAnimationNames;
    std::vector<std::string> touchAnimationNames;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void Start() override;
    // Bound to the figure's touch trigger.
    void OnTouch();

protected:
    // Queues one touch reaction, once, on the emptied track.
    virtual void QueueTouchAnimation(engine::AnimationState& tracks);
    void QueueIdle(engine::AnimationState& tracks, float delay);

private:
    engine::AnimationState* Tracks();

    RandomList<std::string> _idleBag;
    RandomList<std::string> _touchBag;
};

class DecorationCharacterControllerWithAudio : public DecorationCharacterController {
public:
    std::vector<AnimationWithSound::AnimationSoundPair> touchAnimationSoundPairs;

protected:
    void QueueTouchAnimation(engine::AnimationState& tracks) override;

private:
    RandomList<AnimationWithSound::AnimationSoundPair> _touchPairBag;
    bool _bagFilled = false;
};

}  // namespace kelvaro
