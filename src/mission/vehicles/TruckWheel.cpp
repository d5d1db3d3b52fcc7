/*
 * Registers the component without fields, since its type alone is the mark.
 */
#include "mission/vehicles/TruckWheel.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(TruckWheel, [](auto&) {});

}  // namespace kelvaro
