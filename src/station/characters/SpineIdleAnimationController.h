#pragma once
// SpineIdleAnimationController: a figure that idles and, every few seconds, plays one of its
// extra animations, each once before any repeats; its idle sound, if it has one, loops while it
// is switched on. UISpineIdleAnimationController does the same for a figure on the interface.

#include <vector>

#include "audio/AnimationWithSound.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonAnimation;
class SkeletonFigure;
class SkeletonGraphic;
}  // namespace engine

namespace kelvaro {

// The behaviour of both, on whichever figure the concrete class holds.
class SpineIdleAnimationControllerBase : public engine::Component {
public:
    using AnimationSoundPair = AnimationWithSound::AnimationSoundPair;

    std::vector<AnimationSoundPair> extraAnimations;
    AnimationSoundPair idleAnimation;
    bool randomizeStart = false;
    bool autostart = true;
    float timeMin = 6.0f;
    float timeMax = 12.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartIdle();
    void StopIdle();

protected:
    virtual engine::SkeletonFigure* Figure() const = 0;

private:
    engine::Routine Loop();

    std::vector<AnimationSoundPair> _animations;
};

class SpineIdleAnimationController : public SpineIdleAnimationControllerBase {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

protected:
    engine::SkeletonFigure* Figure() const override;
};

class UISpineIdleAnimationController : public SpineIdleAnimationControllerBase {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;

protected:
    engine::SkeletonFigure* Figure() const override;
};

}  // namespace kelvaro
