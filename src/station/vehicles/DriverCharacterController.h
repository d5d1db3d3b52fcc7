#pragma once
// DriverCharacterController: a driver standing by a parked vehicle. It scratches its head or
// picks its nose now and then while it waits; sent off, it runs to the vehicle's door, hops in
// and tells the vehicle its driver is aboard.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class HouseVehicleController;

class DriverCharacterController : public engine::Component {
public:
    static constexpr float RUNNING_SPEED = 5.0f;
    static constexpr int SPINE_DEFAULT_TRACK = 0;
    static constexpr float HOP_IN_DURATION = 0.5f;
    // How often the idle animation that plays is the scratch: 2 of 3 times.
    static constexpr float SCRATCH_CHANCE = 2.0f / 3.0f;

    enum class State : std::int32_t { None = 0, Idle = 1, EnteringVehicle = 2, InVehicle = 3 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Idle, "Idle"},
                             {State::EnteringVehicle, "EnteringVehicle"}, {State::InVehicle, "InVehicle"})

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::GameObject> characterContainer;
    engine::Ref<engine::GameObject> enterPosition;
    engine::Ref<engine::GameObject> inVehiclePosition;
    std::string baseSkinId;

    void Start() override;
    void OnDestroy() override { _currentTween.Kill(); }

    void SetSkin(const CharacterSkinData& data);
    void EnterVehicle(HouseVehicleController* vehicle);
    void RunTo(engine::GameObject* position, std::function<void()> onReached);

    // The idle animation that a draw r in [0, 1) picks.
    static const char* IdleAnimationFor(float r) { return r < SCRATCH_CHANCE ? "idle-scratch" : "idle-nosepick"; }

    State state() const { return _state; }

private:
    engine::Routine IdleLoop();
    engine::SkeletonAnimation* Figure();

    engine::Tween _currentTween;
    State _state = State::None;
};

}  // namespace kelvaro
