#pragma once
// WheelJoint2D: a wheel on a sprung axle. Put it on the vehicle's body with the wheel as the
// connected body; the wheel turns freely about the anchor, slides along the suspension axis
// against a spring, and can be driven by a motor. Motor speeds are in degrees per second,
// counter-clockwise positive (the wheel relative to the body); torques in newton-metres.

#include "platform/physics/Joint2D.h"

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

struct JointSuspension2D {
    float dampingRatio = 0.7f;
    // Spring frequency in hertz; 0 or less holds the wheel rigidly on its axle.
    float frequency = 2.0f;
    // Direction of the suspension axis in the body's frame, in degrees (90 is straight up).
    float angle = 90.0f;
};

class WheelJoint2D final : public Joint2D {
public:
    JointMotor2D motor() const { return _motor; }
    // Also switches the motor on, as setting a motor means wanting it to drive.
    void SetMotor(JointMotor2D motor);
    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool useMotor);
    JointSuspension2D suspension() const { return _suspension; }
    void SetSuspension(JointSuspension2D suspension);

    // Measured turning speed of the wheel relative to the body (degrees per second).
    float jointSpeed() const;
    // How far the wheel has moved along the suspension axis from the anchor (metres).
    float jointTranslation() const;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("motor", &WheelJoint2D::_motor)
            .Field("useMotor", &WheelJoint2D::_useMotor)
            .Field("suspension", &WheelJoint2D::_suspension);
    }

protected:
    b2Joint* CreateJoint(const Frame& frame) override;
    const char* className() const override { return "WheelJoint2D"; }

private:
    void ApplyMotor();
    void ApplySuspension();

    JointMotor2D _motor;
    bool _useMotor = false;
    JointSuspension2D _suspension;
};

}  // namespace engine
