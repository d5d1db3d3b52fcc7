#pragma once
// SimpleCharacterController: a figure that loops one animation of a fixed list at a time; an
// animation event of the scene moves it on to the next, and past the last nothing changes.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class SimpleCharacterController : public engine::Component {
public:
    std::vector<std::string> animationNames;
    int animationIndex = 0;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void Start() override;
    void StartNextAnimationLoop();

private:
    void PlayCurrent();
};

}  // namespace kelvaro
