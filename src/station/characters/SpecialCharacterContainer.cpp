/*
 * Registers the component with its id field, and adds no behaviour of its own.
 */
#include "station/characters/SpecialCharacterContainer.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(SpecialCharacterContainer,
                          [](auto& type) { type.Field("id", &SpecialCharacterContainer::id); });

}  // namespace kelvaro
