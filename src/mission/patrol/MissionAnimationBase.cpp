/*
 * Registers the base animation as a component without fields or methods.
 */
#include "mission/patrol/MissionAnimationBase.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(MissionAnimationBase, [](auto&) {});

}  // namespace kelvaro
