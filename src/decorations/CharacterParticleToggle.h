#pragma once
// CharacterParticleToggle: a particle effect that waits for its figure to play one animation
// (sweat drops while the officer runs), then stays on.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class CharacterParticleToggle : public engine::Component {
public:
    std::string AnimationName;

    void Awake() override;
    void Update() override;

    bool emitting() const { return particleSystem && particleSystem->emissionEnabled; }

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace kelvaro
