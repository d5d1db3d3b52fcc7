/*
 * Turns the stored motor and suspension settings, whose angles are in degrees, into a Box2D wheel
 * joint, which works in radians. CreateJoint reads all of them when a joint is made; later motor
 * changes go straight to the live joint through ApplyMotor, while a suspension change rebuilds it.
 * The measuring methods read the live joint and give 0 while there is none.
 */
#include "platform/physics/WheelJoint2D.h"

#include <cmath>

#include "platform/physics/Box2DTypes.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_RECORD(JointMotor2D, [](auto& type) {
    type.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
});
ENGINE_REGISTER_RECORD(JointSuspension2D, [](auto& type) {
    type.Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);
});
ENGINE_REGISTER_COMPONENT(WheelJoint2D, [](auto& type) {
    type.Base(TypeTag<Joint2D>{});
    WheelJoint2D::DescribeFields(type);
});

b2Joint* WheelJoint2D::CreateJoint(const Frame& frame) {
    const float angle = _suspension.angle * DEG_TO_RAD;
    // The angle is in the body's own frame, so GetWorldVector turns it by the body's rotation: 90
    // degrees gives about (0, 1), and on a body turned by 90 degrees that becomes about (-1, 0) in
    // the world.
    const b2Vec2 axis = frame.own->GetWorldVector(b2Vec2(std::cos(angle), std::sin(angle)));
    b2WheelJointDef def;
    def.Initialize(frame.own, frame.connected, ToB2(frame.anchor), axis);
    // Initialize derives both local anchors from the one world point, so the wheel's must be set
    // again afterwards from its own connected anchor.
    def.localAnchorB = frame.connected->GetLocalPoint(ToB2(frame.connectedAnchor));
    def.collideConnected = frame.collideConnected;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motor.motorSpeed * DEG_TO_RAD;
    def.maxMotorTorque = _motor.maxMotorTorque;
    if (_suspension.frequency > 0.0f) {
        b2LinearStiffness(def.stiffness, def.damping, _suspension.frequency, _suspension.dampingRatio, frame.own,
                          frame.connected);
    } else {
        // Without a spring Box2D lets the wheel slide freely; a closed limit holds it instead.
        def.enableLimit = true;
        def.lowerTranslation = 0.0f;
        def.upperTranslation = 0.0f;
    }
    return frame.world->CreateJoint(&def);
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    _useMotor = true;
    ApplyMotor();
}

void WheelJoint2D::SetUseMotor(bool useMotor) {
    _useMotor = useMotor;
    ApplyMotor();
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
    _suspension = suspension;
    // The axis and the spring's stiffness (from the bodies' masses) are fixed when the joint is made.
    Rebuild();
}

void WheelJoint2D::ApplyMotor() {
    auto* wheel = static_cast<b2WheelJoint*>(joint());
    // Without a joint the stored values wait for CreateJoint, which reads the same fields.
    if (!wheel) return;
    wheel->EnableMotor(_useMotor);
    wheel->SetMotorSpeed(_motor.motorSpeed * DEG_TO_RAD);
    wheel->SetMaxMotorTorque(_motor.maxMotorTorque);
}

float WheelJoint2D::jointSpeed() const {
    const auto* wheel = static_cast<const b2WheelJoint*>(joint());
    return wheel ? wheel->GetJointAngularSpeed() * RAD_TO_DEG : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
    const auto* wheel = static_cast<const b2WheelJoint*>(joint());
    return wheel ? wheel->GetJointTranslation() : 0.0f;
}

}  // namespace engine
