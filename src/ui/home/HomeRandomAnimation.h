#pragma once
// The officer who now and then pops up from the bottom of the home screen: he peeks, crouches and
// springs up with a boing, plays one of his short animations, stays a while (longer when tickled)
// and ducks away again.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class TrackEntry;
}

namespace kelvaro {

class HomeRandomAnimation : public engine::Component {
public:
    static constexpr float MOVE_DURATION = 1.0f;
    // The peek before the jump: how far below his full height he waits, and for how long.
    static constexpr float PEEK_DEPTH = 260.0f;
    static constexpr float PEEK_DURATION = 0.45f;
    static constexpr float CROUCH_DURATION = 0.3f;
    static constexpr float JUMP_DURATION = 0.55f;
    // However short his animation, he stays up this long; a tickle keeps him up as long again.
    static constexpr float MIN_VISIBLE_SECONDS = 3.5f;
    static constexpr const char* TICKLE_ANIMATION = "tickle";
    static constexpr const char* REST_ANIMATION = "stand";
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
    // A touch on the officer: he giggles through his tickle animation and stays longer. Ignored
    // while he is not up.
    void Tickle();
    bool isUp() const { return _up; }

private:
    engine::Routine Cycle(bool waitFirst);
    // Starts one of `animationNames` on the officer; empty when there is no figure or no name.
    std::weak_ptr<engine::TrackEntry> PlayRandomAnimation();
    std::weak_ptr<engine::TrackEntry> Play(const std::string& name, bool loop);
    // Shown, animated, until his animation is over and his time is up.
    engine::Routine StayUp();

    bool _up = false;
    float _stayLeft = 0.0f;
    std::weak_ptr<engine::TrackEntry> _entry;
};

}  // namespace kelvaro
