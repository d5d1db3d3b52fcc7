/*
 * Registers the controller's locations list, which MissionMediator walks to check the scenes that
 * locations continue into.
 */
#include "mission/patrol/MissionLocationsController.h"

#include "mission/patrol/MissionLocation.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(MissionLocationsController,
                          [](auto& type) { type.Field("locations", &MissionLocationsController::locations); });

}  // namespace kelvaro
