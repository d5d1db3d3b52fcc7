/*
 * Awake settles which wheel joint and particle system to use, and Update then copies the state of
 * the motor into the emission flag every frame. With either one missing, Awake logs a warning and
 * Update does nothing.
 */
#include "decorations/CarParticleToggle.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CarParticleToggle"};

}  // namespace

ENGINE_REGISTER_COMPONENT(CarParticleToggle, [](auto& type) {
    type.Field("LootType", &CarParticleToggle::LootType)
        .Field("wheel", &CarParticleToggle::wheel)
        .Field("particleSystem", &CarParticleToggle::particleSystem);
});

void CarParticleToggle::Awake() {
    // A reference set in the scene wins; the search only fills an empty one.
    if (!wheel) wheel = gameObject()->GetComponentInParent<engine::WheelJoint2D>();
    if (!particleSystem) particleSystem = GetComponent<engine::ParticleSystem>();
    if (!wheel) LOG("Awake").Warning("{0} has no wheel joint on it or above it", gameObject()->Path());
    if (!particleSystem) LOG("Awake").Warning("{0} has no ParticleSystem", gameObject()->Path());
}

void CarParticleToggle::Update() {
    engine::WheelJoint2D* joint = wheel.Get();
    engine::ParticleSystem* particles = particleSystem.Get();
    if (!joint || !particles) return;
    // The sign is dropped, so -150 emits just as 150 does; exactly 100 does not.
    particles->emissionEnabled = std::fabs(joint->motor().motorSpeed) > MIN_MOTOR_SPEED;
}

}  // namespace kelvaro
