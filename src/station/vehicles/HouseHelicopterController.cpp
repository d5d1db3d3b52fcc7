/*
 * Passes vehicle events on to the helicopter's parts: boarding goes to heliSpineController as a
 * state, and PreventIdle locks touchDecoration. Each handler checks just the reference it uses, so
 * a missing one is logged and leaves the others working.
 */
#include "station/vehicles/HouseHelicopterController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/vehicles/HeliSpineController.h"
#include "station/vehicles/VehicleIdleTouchDecoration.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseHelicopterController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(HouseHelicopterController, [](auto& type) {
    type.Base(engine::TypeTag<HouseVehicleController>{})
        .Field("heliSpineController", &HouseHelicopterController::heliSpineController)
        .Field("touchDecoration", &HouseHelicopterController::touchDecoration);
});

void HouseHelicopterController::PreventIdle() {
    if (VehicleIdleTouchDecoration* decoration = touchDecoration.Get()) {
        decoration->Lock();
    } else {
        LOG("PreventIdle").Error("{0} has no touchDecoration", gameObject()->Path());
    }
}

void HouseHelicopterController::CharacterEnters() {
    if (HeliSpineController* heli = heliSpineController.Get()) {
        // This state plays "hop-in" once with nothing queued behind it.
        heli->SetState(HeliSpineController::State::HopIn);
    } else {
        LOG("CharacterEnters").Error("{0} has no heliSpineController", gameObject()->Path());
    }
}

void HouseHelicopterController::DriverEnters() {
    if (HeliSpineController* heli = heliSpineController.Get()) {
        // The pilot has a state of his own, which plays "hop-in-pilot" instead.
        // DriverCharacterController makes this call when its hop ends, just before it hides the
        // driver's figure.
        heli->SetState(HeliSpineController::State::HopInPilot);
    } else {
        LOG("DriverEnters").Error("{0} has no heliSpineController", gameObject()->Path());
    }
}

}  // namespace kelvaro
