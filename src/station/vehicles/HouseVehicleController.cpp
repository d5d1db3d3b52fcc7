/*
 * Registers the base vehicle component with no fields or methods bound.
 */
#include "station/vehicles/HouseVehicleController.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(HouseVehicleController, [](auto&) {});

}  // namespace kelvaro
