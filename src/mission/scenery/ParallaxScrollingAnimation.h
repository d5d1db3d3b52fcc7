#pragma once
// ParallaxScrollingAnimation: slides a scenery's planes in from below (or out again) as one
// movement, for the opening and the end of a scene.

#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ParallaxScrollingAnimation : public engine::Component {
public:
    static constexpr float DEFAULT_DURATION = 1.0f;

    struct Plane {
        engine::Ref<engine::GameObject> plane;
        // The local y the plane slides from (Run) or to (RunReverse).
        float startingOffset = 0.0f;
        // Where the plane stood when Run began.
        float lastStartingPosition = 0.0f;
    };

    std::vector<Plane> planes;

    // After `delay`, every plane starts at its startingOffset and slides back to where it was in
    // `duration` (InOutCubic); `onFinished` when all are there.
    void Run(float duration, float delay, std::function<void()> onFinished);
    // The same the other way: from where each plane is to its startingOffset.
    void RunReverse(float duration, float delay, std::function<void()> onFinished);
    // Every plane back at its lastStartingPosition at once.
    void Reset();

    // For scene events: Run or RunReverse of `duration` seconds without delay.
    void RunFor(float duration) { Run(duration, 0.0f, nullptr); }
    void RunReverseFor(float duration) { RunReverse(duration, 0.0f, nullptr); }

    void OnDisable() override;

private:
    engine::Routine Animate(float duration, float delay, bool reverse, std::function<void()> onFinished);
    void KillTweens();

    std::vector<engine::Tween> _tweens;
    engine::RoutineHandle _running;
};

}  // namespace kelvaro
