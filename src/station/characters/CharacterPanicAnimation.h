#pragma once
// CharacterPanicAnimation: a figure that runs in panic from one spot to the next, round and round,
// for as long as it exists.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class CharacterPanicAnimation : public engine::Component {
public:
    static constexpr float RUNNING_SPEED = 8.0f;

    std::vector<engine::Ref<engine::GameObject>> runningPositions;
    engine::Ref<engine::GameObject> characterContainer;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void Start() override;
    void OnDestroy() override { _currentTween.Kill(); }

    int currentRunningPositionIndex() const { return _currentRunningPositionIndex; }

private:
    void RunTo(int index);

    int _currentRunningPositionIndex = 0;
    engine::Tween _currentTween;
};

}  // namespace kelvaro
