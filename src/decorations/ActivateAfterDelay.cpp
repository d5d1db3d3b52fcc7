#include "decorations/ActivateAfterDelay.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/DelayedCall.h"

namespace kelvaro {

void ActivateAfterDelay::Start() {
    // The container is checked when the delay ends, not when it starts, because it may have been
    // destroyed in the meantime.
    engine::InvokeDelayed(this, delay, [this] {
        if (container) container->SetActive(true);
    });
}

ENGINE_REGISTER_COMPONENT(ActivateAfterDelay, [](auto& type) {
    type.Field("delay", &ActivateAfterDelay::delay).Field("container", &ActivateAfterDelay::container);
});

}  // namespace kelvaro
