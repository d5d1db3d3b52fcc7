/*
 * Registers the template's wired parts and checks three of them when the vehicle wakes. Awake logs
 * what is missing but stops nothing, so code that uses a part must still test for it. It asks
 * WheelJoints() and not the field, which also fills an empty list at that moment.
 */
#include "mission/vehicles/VehicleData.h"

#include "decorations/CarParticleToggle.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"VehicleData"};

}  // namespace

ENGINE_REGISTER_COMPONENT(VehicleData, [](auto& type) {
    type.Field("spineController", &VehicleData::spineController)
        .Field("vehicleRigidbody", &VehicleData::vehicleRigidbody)
        .Field("wheelJoints", &VehicleData::wheelJoints)
        .Field("wheels", &VehicleData::wheels)
        .Field("carParticles", &VehicleData::carParticles);
});

void VehicleData::Awake() {
    if (!vehicleRigidbody) LOG("Awake").Error("{0} has no vehicleRigidbody", gameObject()->Path());
    if (!spineController) LOG("Awake").Error("{0} has no spineController", gameObject()->Path());
    if (WheelJoints().empty()) LOG("Awake").Error("{0} has no wheelJoints", gameObject()->Path());
}

const std::vector<engine::Ref<engine::WheelJoint2D>>& VehicleData::WheelJoints() {
    // Gathers only while the list is empty, so a wired list stays as it is and a second call adds
    // no duplicates. Without a body the list stays empty and the next call tries again.
    if (wheelJoints.empty()) {
        if (engine::Rigidbody2D* body = vehicleRigidbody.Get()) {
            for (engine::WheelJoint2D* joint : body->gameObject()->GetComponents<engine::WheelJoint2D>()) {
                wheelJoints.emplace_back(joint);
            }
        }
    }
    return wheelJoints;
}

}  // namespace kelvaro
