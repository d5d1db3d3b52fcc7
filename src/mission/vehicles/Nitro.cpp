/*
 * Switches a road pick-up in and out of play: it starts hidden, and a delayed call shows it after
 * a random wait. Both switch calls end in SetSwitchedOn, which changes the flag, the children and
 * the physics together.
 */
#include "mission/vehicles/Nitro.h"

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/DelayedCall.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(Nitro, [](auto& type) {
    type.Field("isCollected", &Nitro::isCollected)
        .Method("SwitchOn", &Nitro::SwitchOn)
        .Method("SwitchOff", &Nitro::SwitchOff);
});

void Nitro::Start() {
    SwitchOff();
    engine::InvokeDelayed(this, engine::Random::Range(0.0f, MAX_APPEAR_DELAY), [this] { SwitchOn(); });
}

void Nitro::SetSwitchedOn(bool on) {
    _switchedOn = on;
    // Works on the children and leaves the pick-up's own object alone, so its components remain
    // reachable for switching back on.
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(on);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetSimulated(on);
}

}  // namespace kelvaro
