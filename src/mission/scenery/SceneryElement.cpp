/*
 * Registers `width`, which spawners and movers read to lay pieces edge to edge.
 */
#include "mission/scenery/SceneryElement.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(SceneryElement, [](auto& type) { type.Field("width", &SceneryElement::width); });

}  // namespace kelvaro
