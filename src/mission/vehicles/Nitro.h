#pragma once
// Nitro: a pick-up on the road that fills the police car's nitro gauge. It shows up a random
// while (up to 10 s) after it starts; switched off it hides its children and leaves the physics
// (collider off, body out of the simulation), so a car passes through where it was.

#include "platform/object/Component.h"

namespace kelvaro {

class Nitro : public engine::Component {
public:
    static constexpr float MAX_APPEAR_DELAY = 10.0f;

    // Set while it flies up to the car's gauge, and until it shows up again.
    bool isCollected = false;

    void Start() override;
    void SwitchOn() { SetSwitchedOn(true); }
    void SwitchOff() { SetSwitchedOn(false); }
    void SetSwitchedOn(bool on);
    bool switchedOn() const { return _switchedOn; }

private:
    bool _switchedOn = true;
};

}  // namespace kelvaro
