/*
 * Passes vehicle events on to the truck's parts: boarding and skins go to truckSpineController,
 * and PreventIdle locks touchDecoration. The class keeps no state of its own between calls, and a
 * missing reference is logged by the handler that needs it and the call is dropped.
 */
#include "station/vehicles/HouseTruckController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/vehicles/TruckSpineController.h"
#include "station/vehicles/VehicleIdleTouchDecoration.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseTruckController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(HouseTruckController, [](auto& type) {
    type.Base(engine::TypeTag<HouseVehicleController>{})
        .Field("truckSpineController", &HouseTruckController::truckSpineController)
        .Field("touchDecoration", &HouseTruckController::touchDecoration);
});

void HouseTruckController::PreventIdle() {
    if (VehicleIdleTouchDecoration* decoration = touchDecoration.Get()) {
        decoration->Lock();
    } else {
        LOG("PreventIdle").Error("{0} has no touchDecoration", gameObject()->Path());
    }
}

void HouseTruckController::CharacterEnters() {
    if (TruckSpineController* truck = truckSpineController.Get()) {
        // Everyone but the driver boards with this state, and a further call sets it again.
        truck->SetState(TruckSpineController::State::HopIn);
    } else {
        LOG("CharacterEnters").Error("{0} has no truckSpineController", gameObject()->Path());
    }
}

void HouseTruckController::DriverEnters() {
    if (TruckSpineController* truck = truckSpineController.Get()) {
        // The driver gets HopInBig where the crew gets HopIn, so the two calls can't be swapped.
        truck->SetState(TruckSpineController::State::HopInBig);
    } else {
        LOG("DriverEnters").Error("{0} has no truckSpineController", gameObject()->Path());
    }
}

void HouseTruckController::SetSkin(const CharacterSkinData& skinData) {
    if (TruckSpineController* truck = truckSpineController.Get()) {
        // The skin goes straight to the truck figure; nothing is stored here, so a call made
        // without a figure isn't repeated later.
        truck->SetSkin(skinData);
    } else {
        LOG("SetSkin").Error("{0} has no truckSpineController", gameObject()->Path());
    }
}

}  // namespace kelvaro
