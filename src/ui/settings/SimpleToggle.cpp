/*
 * Keeps no flag of its own: the state shows only in which of the two containers is switched on,
 * and a missing container is skipped.
 */
#include "ui/settings/SimpleToggle.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void SimpleToggle::Set(bool active) {
    if (onContainer) onContainer->SetActive(active);
    if (offContainer) offContainer->SetActive(!active);
}

ENGINE_REGISTER_COMPONENT(SimpleToggle, [](auto& type) {
    type.Field("onContainer", &SimpleToggle::onContainer)
        .Field("offContainer", &SimpleToggle::offContainer)
        .Method("OnClick", &SimpleToggle::OnClick)
        .Method("Set", &SimpleToggle::Set);
});

}  // namespace kelvaro
