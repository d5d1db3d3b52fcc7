#pragma once
// TouchAnimationTrigger: a figure that answers a press on its collider with one of its
// animations and a sound, picked together at random.

#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneEvent.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class TouchAnimationTrigger : public engine::Component {
public:
    struct AnimationSoundPair {
        std::string animationId;
        AudioId soundId = AudioId::None;
    };

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<AnimationSoundPair> animationSoundPairs;
    // Kept for scenes that wire it; a press plays the pair and does not invoke it.
    engine::SceneEvent onTouchEvent;

    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace kelvaro
