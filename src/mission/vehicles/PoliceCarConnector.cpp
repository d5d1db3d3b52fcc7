/*
 * Joins each loaded car to the controller that is to drive it. Connect picks that driver, copies
 * the tuning, hands over joints, nitro and followers, and applies the touch flag and the speed
 * last, because these need the table, the touch area and the joints in place.
 */
#include "mission/vehicles/PoliceCarConnector.h"

#include "mission/vehicles/NitroDriveController.h"
#include "mission/vehicles/NitroGaugeView.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/PoliceCarController.h"
#include "mission/vehicles/PoliceCarView.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"PoliceCarConnector"};

}  // namespace

ENGINE_REGISTER_COMPONENT(PoliceCarConnector, [](auto& type) {
    type.Field("carView", &PoliceCarConnector::carView)
        .Field("controller", &PoliceCarConnector::controller)
        .Field("objectFollowers", &PoliceCarConnector::objectFollowers)
        .Field("nitroGaugeView", &PoliceCarConnector::nitroGaugeView);
});

void PoliceCarConnector::Awake() {
    PoliceCarView* view = carView.Get();
    if (!view) {
        LOG("Awake").Error("{0} has no carView", gameObject()->Path());
        return;
    }
    // A car that is already there is connected directly; the subscription below covers those
    // loaded later.
    if (view->currentVehicleData) Connect(view);
    _subscriptions += view->onNewCarLoaded.Connect(this, [this](PoliceCarView* loaded) { Connect(loaded); });
}

void PoliceCarConnector::Connect(PoliceCarView* view) {
    VehicleData* car = view ? view->currentVehicleData.Get() : nullptr;
    if (!car) return;
    PoliceCarController* own = car->GetComponent<PoliceCarController>();
    PoliceCarController* driver = controller ? controller.Get() : own;
    if (!driver) {
        LOG("Connect").Error("{0} has no controller, and the car {1} has none of its own", gameObject()->Path(),
                             car->gameObject()->name());
        return;
    }
    // The tuning is copied before the car's own controller is switched off; its OnDisable ends its
    // tweens, so that two controllers do not drive the same wheels.
    if (own && own != driver) {
        driver->AdoptTuning(*own);
        own->SetEnabled(false);
    }
    // The wiring goes on after this error, but with an empty table SetSpeed only remembers the
    // speed and the wheels are not driven.
    if (driver->speedData.empty()) {
        LOG("Connect").Error("{0} has no speedData to drive the car {1} with", driver->gameObject()->Path(),
                             car->gameObject()->name());
    }
    driver->spineController = car->spineController;
    driver->wheelJoints = car->WheelJoints();
    for (NitroDriveController* nitro : car->gameObject()->GetComponentsInChildren<NitroDriveController>(true)) {
        // Nitro speeds must go to the controller that drives, since the car's own one may just
        // have been switched off.
        nitro->controller = driver;
        if (nitroGaugeView) nitro->nitroGaugeView = nitroGaugeView;
    }
    engine::Rigidbody2D* body = car->vehicleRigidbody.Get();
    for (const auto& ref : objectFollowers) {
        ObjectFollower* follower = ref.Get();
        if (!follower || !body) continue;
        follower->target = body->gameObject();
        // Without this the follower would stay at its old place until its next LateUpdate.
        follower->Follow();
    }
    _connected = driver;
    // The car drives on at the speed already asked for (a location may have started the drive
    // before this car was loaded); its touch area follows the controller's flag.
    driver->SetAcceptingTouchInput(driver->acceptingTouchInput());
    // None means that no speed was asked for yet. For a scene controller told to go Fast before
    // the car came, this call is the one that reaches the wheels.
    if (driver->currentSpeed() != MissionVehicleController::Speed::None) driver->SetSpeed(driver->currentSpeed());
}

}  // namespace kelvaro
