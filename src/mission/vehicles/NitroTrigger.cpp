/*
 * Passes a touched pick-up first to the signal's listeners and then to the listed controllers in
 * their order; objects without a Nitro component are ignored.
 */
#include "mission/vehicles/NitroTrigger.h"

#include "mission/vehicles/Nitro.h"
#include "mission/vehicles/NitroDriveController.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(NitroTrigger, [](auto& type) {
    type.Field("nitroDriveControllers", &NitroTrigger::nitroDriveControllers);
});

void NitroTrigger::OnTriggerEnter2D(engine::GameObject* other) {
    Nitro* nitro = other ? other->GetComponent<Nitro>() : nullptr;
    if (!nitro) return;
    // A raw pointer would not show that a listener destroyed the pick-up, so this Ref is tested
    // again before each controller.
    engine::Ref<Nitro> pickUp(nitro);
    onNitroTriggered.Raise(nitro);
    for (const auto& receiver : nitroDriveControllers) {
        // A handler may have destroyed the pick-up.
        if (NitroDriveController* controller = receiver.Get(); controller && pickUp) {
            controller->HandleNitroCollected(pickUp.Get());
        }
    }
}

}  // namespace kelvaro
