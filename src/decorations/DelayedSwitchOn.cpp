/*
 * Switching on hides the target and schedules its return; switching off hides it and drops the
 * pending call.
 */
#include "decorations/DelayedSwitchOn.h"

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void DelayedSwitchOn::OnEnable() {
    if (target) target->SetActive(false);
    // Cancelling first leaves at most one call pending. Equal bounds, as by default, give a fixed
    // half second.
    engine::Cancel(_switchOn);
    _switchOn = engine::InvokeDelayed(this, engine::Random::Range(durationMin, durationMax), [this] {
        if (target) target->SetActive(true);
    });
}

void DelayedSwitchOn::OnDisable() {
    if (target) target->SetActive(false);
    engine::Cancel(_switchOn);
}

ENGINE_REGISTER_COMPONENT(DelayedSwitchOn, [](auto& type) {
    type.Field("durationMin", &DelayedSwitchOn::durationMin)
        .Field("durationMax", &DelayedSwitchOn::durationMax)
        .Field("target", &DelayedSwitchOn::target);
});

}  // namespace kelvaro
