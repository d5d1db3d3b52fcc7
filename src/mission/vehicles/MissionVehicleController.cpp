/*
 * Registers the common vehicle commands under their names; the methods are virtual, so a call
 * bound here reaches the override of the actual vehicle.
 */
#include "mission/vehicles/MissionVehicleController.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(MissionVehicleController, [](auto& type) {
    type.Method("SetAcceptingTouchInput", &MissionVehicleController::SetAcceptingTouchInput)
        .Method("StopAtMission", &MissionVehicleController::StopAtMission)
        .Method("LeaveMission", &MissionVehicleController::LeaveMission)
        .Method("SetSpeed", &MissionVehicleController::SetSpeed);
});

}  // namespace kelvaro
