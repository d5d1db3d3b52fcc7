#pragma once
// CarParticleToggle: the dust behind a wheel, emitted exactly while the wheel's motor turns fast
// (more than 100 degrees per second either way). On a gangster car only the toggles of the
// gangster's loot are switched on; `LootType` says which loot a toggle belongs to.

#include "core/ids/GameIdentifiers.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class ParticleSystem;
class WheelJoint2D;
}  // namespace engine

namespace kelvaro {

class CarParticleToggle : public engine::Component {
public:
    static constexpr float MIN_MOTOR_SPEED = 100.0f;

    LootTypeId LootType = LootTypeId::None;
    engine::Ref<engine::WheelJoint2D> wheel;
    engine::Ref<engine::ParticleSystem> particleSystem;

    // Finds the wheel joint on this object or above it (unless set) and the particles on this object.
    void Awake() override;
    void Update() override;
};

}  // namespace kelvaro
