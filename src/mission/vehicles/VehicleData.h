#pragma once
// VehicleData: the parts of a vehicle template that the scene wires to its own controllers: the
// figure's controller, the physics body that the camera follows, the wheel joints with their
// motors, the wheels, and the wheel dust.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CarParticleToggle;
class TruckSpineController;

class VehicleData : public engine::Component {
public:
    engine::Ref<TruckSpineController> spineController;
    engine::Ref<engine::Rigidbody2D> vehicleRigidbody;
    // Left empty in a document, it is every wheel joint on the body's object, in their order
    // (a document can name only the first component of a type on an object).
    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    std::vector<engine::Ref<CarParticleToggle>> carParticles;

    void Awake() override;
    // The wheel joints, gathered from the body first when the list is empty.
    const std::vector<engine::Ref<engine::WheelJoint2D>>& WheelJoints();
};

}  // namespace kelvaro
