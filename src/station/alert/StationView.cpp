/*
 * Sends a chosen vehicle out of the station and exposes the view's touch methods to scene events.
 * StartVehicle finds the entry, quiets what could compete with the departure, aims the camera and
 * hands the callback to the vehicle. Only a missing entry stops it; a missing camera, node or
 * vehicle is logged and the rest goes on.
 */
#include "station/alert/StationView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/alert/StationAlertSubView.h"
#include "station/alert/StationBreakOutSubView.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/vehicles/HouseVehicleController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StationView"};

}  // namespace

bool StationView::StartVehicle(MissionVehicleId vehicleId, std::function<void()> onVehicleStarted) {
    const VehicleDriverData* entry = FindVehicleDriver(vehicleId);
    if (!entry) return false;
    // Copied rather than kept as a pointer into `vehicles`, so currentVehicleDriver() does not
    // depend on that vector staying unchanged.
    _currentVehicleDriver = *entry;
    for (const engine::Ref<engine::GameObject>& trigger : inputTrigger) {
        if (trigger) trigger->SetActive(false);
    }
    // Comes before the camera move, because the alarm's pending moves could otherwise pull the
    // camera off the vehicle.
    if (StationAlertSubView* alert = alertSubView.Get()) alert->OnVehicleLeaving();
    if (CameraControllerHouseView* camera = cameraController.Get()) {
        camera->LockInput();
        if (CameraNode* node = _currentVehicleDriver.zoomInNode.Get()) {
            camera->MoveToNode(node, 1.0f);
        } else {
            LOG("StartVehicle").Warning("\"{0}\" vehicles entry {1} has no zoomInNode", gameObject()->name(), vehicleId);
        }
    } else {
        LOG("StartVehicle").Error("\"{0}\" has no cameraController", gameObject()->name());
    }
    HouseVehicleController* vehicle = _currentVehicleDriver.vehicle.Get();
    if (!vehicle) {
        // The departure goes on without a car to watch, so that the station still leaves.
        LOG("StartVehicle").Error("\"{0}\" vehicles entry {1} has no vehicle", gameObject()->name(), vehicleId);
        // Here the callback runs before StartVehicle returns, so a caller must have its own state
        // ready before the call.
        if (onVehicleStarted) onVehicleStarted();
        return true;
    }
    vehicle->StartVehicle(std::move(onVehicleStarted));
    return true;
}

// Scene events refer to the methods by these strings, so renaming one means changing the scenes
// too.
ENGINE_REGISTER_COMPONENT(StationView, [](auto& type) {
    type.Field("vehicles", &StationView::vehicles)
        .Field("cameraController", &StationView::cameraController)
        .Field("inputTrigger", &StationView::inputTrigger)
        .Field("alertSubView", &StationView::alertSubView)
        .Field("breakOutSubView", &StationView::breakOutSubView)
        .Method("OnCarTouched", &StationView::OnCarTouched)
        .Method("OnWantedTouched", &StationView::OnWantedTouched)
        .Method("OnExit", &StationView::OnExit);
});

}  // namespace kelvaro
