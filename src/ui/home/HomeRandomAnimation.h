#pragma once
// The officer who now and then pops up from the bottom of the home screen, plays one of his short
// animations and ducks away again.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonGraphic;
class TrackEntry;
}

namespace kelvaro {

class HomeRandomAnimation : public engine::Component {
public:
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr int MIN_WAIT_SECONDS = 2;
    static constexpr int MAX_WAIT_SECONDS = 7;
    // How far below the screen's bottom edge the officer waits.
    static constexpr float HIDDEN_MARGIN = 200.0f;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::SkeletonGraphic> cop;
    engine::Vector3 startPos{};
    engine::Vector3 targetPosStart{};
    engine::Vector3 targetPosEnd{};
    std::vector<std::string> animationNames{"idle-wave", "idle-flashlight", "blink", "stand",
                                            "tickle",    "idle-donut",      "idle-look"};

    void Start() override;
    // Starts a new cycle at once.
    void StartAnimation();

private:
    engine::Routine Cycle(bool waitFirst);
    // Starts one of `animationNames` on the officer; empty when there is no figure or no name.
    std::weak_ptr<engine::TrackEntry> PlayRandomAnimation();
};

}  // namespace kelvaro
