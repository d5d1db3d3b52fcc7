/*
 * Switches its own object off in Awake and registers the component with no fields.
 */
#include "decorations/iPhoneXElement.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void iPhoneXElement::Awake() { gameObject()->SetActive(false); }

ENGINE_REGISTER_COMPONENT(iPhoneXElement, [](auto&) {});

}  // namespace kelvaro
