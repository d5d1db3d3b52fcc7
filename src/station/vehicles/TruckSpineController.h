#pragma once
// TruckSpineController: plays what a truck-shaped vehicle (the truck, the police car) is doing on
// its skeleton's first track: driving, chasing, standing open, a crew hopping in or off.

#include <cstdint>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace kelvaro {

class TruckSpineController : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    enum class State : std::int32_t {
        None = 0, DriveWithWheels = 1, DriveNormal = 2, DriveFast = 3, DriveNitro = 4, IdleOpen = 5, HopIn = 6,
        HopInBig = 7, StopHard = 8, HopOff = 9, HopOffBoss = 10, StandDriver = 11, WaitDriver = 12
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::DriveWithWheels, "DriveWithWheels"},
                             {State::DriveNormal, "DriveNormal"}, {State::DriveFast, "DriveFast"},
                             {State::DriveNitro, "DriveNitro"}, {State::IdleOpen, "IdleOpen"},
                             {State::HopIn, "HopIn"}, {State::HopInBig, "HopInBig"}, {State::StopHard, "StopHard"},
                             {State::HopOff, "HopOff"}, {State::HopOffBoss, "HopOffBoss"},
                             {State::StandDriver, "StandDriver"}, {State::WaitDriver, "WaitDriver"})

    struct StateAnimation {
        std::string_view animation;
        bool loop;
    };
    // The row of a state; null for None and for values past the table, which change nothing.
    static const StateAnimation* GetStateAnimation(State state);

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void SetState(State state);
    // Both initialise the skeleton first when it has none.
    engine::TrackEntry* SetAnimation(std::string_view id, bool loop);
    engine::TrackEntry* AddAnimation(std::string_view id, bool loop, float delay);
    // Builds the skeleton afresh; the vehicle's skins are set by its own art.
    void SetSkin(const CharacterSkinData& skinData);

    State state() const { return _state; }

private:
    engine::SkeletonAnimation* Figure();

    State _state = State::None;
};

}  // namespace kelvaro
