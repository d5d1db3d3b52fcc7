/*
 * Registers the component and its roomId field under the names scene data uses.
 */
#include "station/characters/CharacterSetupView.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(CharacterSetupView, [](auto& type) { type.Field("roomId", &CharacterSetupView::roomId); });

}  // namespace kelvaro
