/*
 * Plays or stops the particle system beside it according to `active`, then flips the flag for the
 * next call. Start goes through the same Toggle, so the initial value is acted on once.
 */
#include "decorations/ToggleParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ToggleParticleSystem"};

}  // namespace

void ToggleParticleSystem::Start() {
    if (!GetComponent<engine::ParticleSystem>()) {
        LOG("Start").Warning("{0} has no ParticleSystem", gameObject()->Path());
    }
    // With `active` true this plays the effect and leaves `active` false, so the next Toggle stops
    // it.
    Toggle();
}

void ToggleParticleSystem::Toggle() {
    if (engine::ParticleSystem* particles = GetComponent<engine::ParticleSystem>()) {
        if (active) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
    active = !active;
}

ENGINE_REGISTER_COMPONENT(ToggleParticleSystem, [](auto& type) {
    type.Field("active", &ToggleParticleSystem::active).Method("Toggle", &ToggleParticleSystem::Toggle);
});

}  // namespace kelvaro
