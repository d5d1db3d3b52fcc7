#pragma once
// WaterParticle: one drop of a water stream; it goes back to its pool when its time is up.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class TemplateInstancePool;

class WaterParticle : public engine::Component {
public:
    float lifetime = 1.0f;
    engine::Ref<TemplateInstancePool> pool;

    void Update() override;
    float age() const { return _currentLifetime; }

private:
    float _currentLifetime = 0.0f;
};

}  // namespace kelvaro
