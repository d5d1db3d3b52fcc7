#pragma once
// TweenAnimation: tweens of its own object set up as data in a scene, each under an id such as
// "scale_up" or "bounce". Set-ups marked autoplay start whenever the component is enabled; every
// tween of the component is killed when it is disabled. Its tweens stay at their end when they
// complete, so that Restart replays them from the values they first started from.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

struct TweenSetup {
    // What the tween animates on the object.
    enum class Kind { Move = 0, LocalMove = 1, Scale = 2, Rotate = 3, Fade = 4 };
    // The whole vector, or one axis of it (moves and scales).
    enum class Axis { All = 0, X = 1, Y = 2, Z = 3 };
    ENGINE_NESTED_ENUM_NAMES(Kind, {Kind::Move, "Move"}, {Kind::LocalMove, "LocalMove"}, {Kind::Scale, "Scale"},
                             {Kind::Rotate, "Rotate"}, {Kind::Fade, "Fade"})
    ENGINE_NESTED_ENUM_NAMES(Axis, {Axis::All, "All"}, {Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"})

    std::string id;
    Kind kind = Kind::LocalMove;
    Axis axis = Axis::All;
    // Vector kinds use all three numbers; a single number (one axis, the z rotation in degrees, the
    // opacity) is read from x.
    Vector3 endValue{};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = DEFAULT_EASE;
    int loops = 1;  // ENDLESS_LOOPS: without end
    LoopMode loopType = LoopMode::Restart;
    bool relative = false;
    bool from = false;
    bool autoplay = true;
};

class TweenAnimation : public Component {
public:
    std::vector<TweenSetup> animations;

    // From the beginning, delay included; starts a set-up that is not running.
    void Restart(std::string_view id);
    void Pause(std::string_view id);
    // Resumes a paused set-up; starts one that is not running or has completed.
    void Play(std::string_view id);
    void Kill(std::string_view id);
    void RestartAll();
    void PauseAll();
    void KillAll();

    // The running tween of a set-up (to await it), or an inactive handle.
    Tween GetTween(std::string_view id) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The set-up's index, or -1 after a warning.
    int IndexOf(std::string_view id) const;
    Tween& Slot(std::size_t index);
    void Launch(std::size_t index);
    Tween Build(const TweenSetup& setup);

    std::vector<Tween> _tweens;  // by set-up index
};

}  // namespace engine
