#pragma once
// HouseHelicopterController: the helicopter parked on the station's roof. Its crew and pilot hop
// in through its helicopter figure, and it stops flashing for touches once it is about to leave.

#include "platform/object/Ref.h"
#include "station/vehicles/HouseVehicleController.h"

namespace kelvaro {

class HeliSpineController;
class VehicleIdleTouchDecoration;

class HouseHelicopterController : public HouseVehicleController {
public:
    engine::Ref<HeliSpineController> heliSpineController;
    engine::Ref<VehicleIdleTouchDecoration> touchDecoration;

    void PreventIdle() override;
    void CharacterEnters() override;
    void DriverEnters() override;
};

}  // namespace kelvaro
