#pragma once
// ToggleParticleSystem: a particle effect of this object that each Toggle switches on or off
// (smoke of a kettle, bubbles of a tank); `active` says what the next switch does.

#include "platform/object/Component.h"

namespace kelvaro {

class ToggleParticleSystem : public engine::Component {
public:
    bool active = true;

    void Start() override;
    void Toggle();
};

}  // namespace kelvaro
