/*
 * Counts touches and switches `container` off once the count reaches the limit. The count is never
 * reset, so if the container is shown again, the next touch hides it again.
 */
#include "decorations/DeactivateAfterTouch.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void DeactivateAfterTouch::OnTouch() {
    ++_amountTouches;
    if (_amountTouches >= amountTouchesToDeactivate && container) container->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(DeactivateAfterTouch, [](auto& type) {
    type.Field("amountTouchesToDeactivate", &DeactivateAfterTouch::amountTouchesToDeactivate)
        .Field("container", &DeactivateAfterTouch::container)
        .Method("OnTouch", &DeactivateAfterTouch::OnTouch);
});

}  // namespace kelvaro
