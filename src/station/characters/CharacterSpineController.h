#pragma once
// CharacterSpineController: plays what a figure is doing (walking, waving, panicking...) on its
// first animation track and turns it to face left or right.

#include <cstdint>
#include <string_view>

#include "core/ids/GameIdentifiers.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CharacterSpineController : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    using Direction = CharacterDirection;

    enum class State : std::int32_t {
        None = 0, Idle = 1, Walk = 2, Run = 3, Jump = 4, Slide = 5, IdleSpecial = 6, Wave = 7, Ask = 8, Panic = 9,
        Tickle = 10, StandMask = 11, RunMask = 12, TakeMaskOff = 13, StandMaskOff = 14, ThrowMask = 15, Climb = 16,
        ShootWater = 17, LureLevel = 18, LureUp = 19, Cheer = 20, Shocked = 21
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Idle, "Idle"}, {State::Walk, "Walk"},
                             {State::Run, "Run"}, {State::Jump, "Jump"}, {State::Slide, "Slide"},
                             {State::IdleSpecial, "IdleSpecial"}, {State::Wave, "Wave"}, {State::Ask, "Ask"},
                             {State::Panic, "Panic"}, {State::Tickle, "Tickle"}, {State::StandMask, "StandMask"},
                             {State::RunMask, "RunMask"}, {State::TakeMaskOff, "TakeMaskOff"},
                             {State::StandMaskOff, "StandMaskOff"}, {State::ThrowMask, "ThrowMask"},
                             {State::Climb, "Climb"}, {State::ShootWater, "ShootWater"},
                             {State::LureLevel, "LureLevel"}, {State::LureUp, "LureUp"}, {State::Cheer, "Cheer"},
                             {State::Shocked, "Shocked"})

    // How a state plays: its animation, queued behind the emptied track or set over it, looping
    // or once, and whether it turns the figure.
    struct StateAnimation {
        std::string_view animation;
        bool queued;
        bool loop;
        bool appliesDirection;
    };
    // The row of a state, or null for a value past the table (which only clears the track).
    static const StateAnimation* GetStateAnimation(State state);

    Direction direction = Direction::Left;
    State state = State::None;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void SetState(State newState, Direction newDirection = Direction::Left);
    // Mirrors the figure exactly when `direction` is Right (the art looks to the left).
    void SetDirection(Direction newDirection);
};

}  // namespace kelvaro
