#pragma once
// The front desk as the station's way out: it sends a vehicle out of the station (the camera
// follows it, the station's touch triggers go quiet) and raises what the child touched to leave:
// the police car, the wanted poster, the exit. It holds the telephone-and-alarm and the jailbreak
// sequences as sub-views; its mediator decides which one runs.
//
// What the scene sets on it: `vehicles` (the entry for Car is the garage's police car, with the
// garage's node as its zoomInNode), `cameraController`, `inputTrigger`, `alertSubView` and
// `breakOutSubView`. Scene events may call `OnCarTouched`, `OnWantedTouched` and `OnExit`.

#include <functional>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "station/house/HouseView.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CameraControllerHouseView;
class StationAlertSubView;
class StationBreakOutSubView;

class StationView : public engine::View {
public:
    // The same record as the house's: a vehicle with the camera nodes that frame it.
    using VehicleDriverData = HouseView::VehicleDriverData;

    std::vector<VehicleDriverData> vehicles;
    engine::Ref<CameraControllerHouseView> cameraController;
    // Switched off when a vehicle leaves, so that nothing else in the station answers a touch.
    std::vector<engine::Ref<engine::GameObject>> inputTrigger;
    engine::Ref<StationAlertSubView> alertSubView;
    engine::Ref<StationBreakOutSubView> breakOutSubView;

    engine::Signal<> onCarTouched;
    engine::Signal<> onWantedTouched;
    engine::Signal<> onExit;

    // Bound in the scene to the police car's touch trigger, the wanted poster and the exit button.
    void OnCarTouched() { onCarTouched.Raise(); }
    void OnWantedTouched() { onWantedTouched.Raise(); }
    void OnExit() { onExit.Raise(); }

    // The one entry of `vehicles` for the vehicle, or null after the error line (none, or several).
    const VehicleDriverData* FindVehicleDriver(MissionVehicleId vehicleId) const {
        return HouseView::FindVehicleDriver(vehicles, vehicleId);
    }
    // Sends the vehicle out: the triggers go quiet, the camera is locked and follows it, and the
    // vehicle calls `onVehicleStarted` once it has gone. False, after the error line, when the
    // vehicle has no single entry: then nothing moves.
    bool StartVehicle(MissionVehicleId vehicleId, std::function<void()> onVehicleStarted);

    // The vehicle that is leaving (its id is None before one leaves).
    const VehicleDriverData& currentVehicleDriver() const { return _currentVehicleDriver; }

private:
    VehicleDriverData _currentVehicleDriver;
};

}  // namespace kelvaro
