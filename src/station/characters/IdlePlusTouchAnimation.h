#pragma once
// IdlePlusTouchAnimation: a figure that idles, now and then plays one of its extra animations
// (each once before any repeats), and answers a touch with a reaction drawn from its groups:
// one reaction of every group before a group comes round again. A touch during a reaction is
// ignored.

#include <string>
#include <vector>

#include "audio/AnimationWithSound.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/DelayedCall.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class IdlePlusTouchAnimation : public engine::Component {
public:
    using AnimationSoundPair = AnimationWithSound::AnimationSoundPair;
    // Reactions that stand in for one another: a touch plays one of them.
    struct Animations {
        std::vector<AnimationSoundPair> animations;
    };

    AnimationSoundPair idleAnimation;
    std::vector<AnimationSoundPair> extraAnimations;
    std::vector<Animations> triggerAnimation;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    float timeMin = 6.0f;
    float timeMax = 12.0f;

    void Awake() override;
    // A reaction cut off by switching the figure off ends when it comes back, so touches work again.
    void OnEnable() override;
    void Update() override;

    // Bound to the figure's touch trigger.
    void OnCharacterTouched();

    bool acceptingInput() const { return _acceptingInput; }
    const std::vector<AnimationSoundPair>& triggerAnimationIds() const { return _triggerAnimationIds; }

private:
    void SetupTouchList();
    void StartIdling(float timer);
    // Plays `pair` once and queues the idle loop behind it; its length in seconds.
    float PlayOnce(const AnimationSoundPair& pair);
    engine::SkeletonAnimation* Figure();
    void FinishReaction();

    std::vector<AnimationSoundPair> _shuffledExtraAnimations;
    std::vector<AnimationSoundPair> _triggerAnimationIds;
    bool _acceptingInput = false;
    bool _shouldIdle = false;
    float _idleTimer = 0.0f;
    bool _reacting = false;
    engine::DelayedCallHandle _reactionEnd;
};

}  // namespace kelvaro
