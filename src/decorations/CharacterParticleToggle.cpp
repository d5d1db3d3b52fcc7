/*
 * Awake finds the figure above and the particles here and turns emission off; Update then watches
 * the figure's track 0 until the awaited animation plays. Emission is itself the latch: once on,
 * Update returns early and nothing here turns it off again.
 */
#include "decorations/CharacterParticleToggle.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterParticleToggle"};

}  // namespace

void CharacterParticleToggle::Awake() {
    // The search begins at the parent, so a skeleton on this object itself is not taken.
    engine::Transform* parent = transform()->parent();
    skeleton = parent ? parent->gameObject()->GetComponentInParent<engine::SkeletonAnimation>() : nullptr;
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!skeleton) LOG("Awake").Warning("{0} has no skeleton above it", gameObject()->Path());
    if (!particleSystem) LOG("Awake").Warning("{0} has no ParticleSystem", gameObject()->Path());
    if (particleSystem) particleSystem->emissionEnabled = false;
}

void CharacterParticleToggle::Update() {
    if (!particleSystem || particleSystem->emissionEnabled || !skeleton) return;
    const engine::AnimationState* state = skeleton->animationState();
    // The current entry may be null when nothing plays on the track, hence the check before its
    // name is read.
    const auto current = state ? state->GetCurrent(0) : nullptr;
    if (current && current->animationName() == AnimationName) particleSystem->emissionEnabled = true;
}

ENGINE_REGISTER_COMPONENT(CharacterParticleToggle, [](auto& type) {
    type.Field("AnimationName", &CharacterParticleToggle::AnimationName);
});

}  // namespace kelvaro
