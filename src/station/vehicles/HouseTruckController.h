#pragma once
// HouseTruckController: the truck parked in the station. Its crew hops in through its truck
// figure, and it stops flashing for touches once it is about to leave.

#include "platform/object/Ref.h"
#include "station/vehicles/HouseVehicleController.h"

namespace kelvaro {

class TruckSpineController;
class VehicleIdleTouchDecoration;

class HouseTruckController : public HouseVehicleController {
public:
    engine::Ref<TruckSpineController> truckSpineController;
    engine::Ref<VehicleIdleTouchDecoration> touchDecoration;

    void PreventIdle() override;
    void CharacterEnters() override;
    void DriverEnters() override;
    void SetSkin(const CharacterSkinData& skinData) override;
};

}  // namespace kelvaro
