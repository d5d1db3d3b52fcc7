#pragma once
// HeliSpineController: plays what the helicopter is doing on its skeleton's first track: flying,
// standing, taking off, landing, a crew or pilot hopping in.

#include <cstdint>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class HeliSpineController : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    enum class State : std::int32_t {
        None = 0, Fly = 1, HopIn = 2, HopInPilot = 3, Stand = 4, StandPilot = 5, Start = 6, Land = 7
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Fly, "Fly"}, {State::HopIn, "HopIn"},
                             {State::HopInPilot, "HopInPilot"}, {State::Stand, "Stand"},
                             {State::StandPilot, "StandPilot"}, {State::Start, "Start"}, {State::Land, "Land"})

    // What a state plays: an animation, looping or once, and for some a loop queued behind it.
    struct StateAnimation {
        std::string_view animation;
        bool loop;
        std::string_view then;  // "" when nothing follows
    };
    // The row of a state; null for None and for values past the table, which change nothing.
    static const StateAnimation* GetStateAnimation(State state);

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void SetState(State state);
    void SetSkin(const CharacterSkinData& /*skinData*/) {}

    State state() const { return _state; }

private:
    State _state = State::None;
};

}  // namespace kelvaro
