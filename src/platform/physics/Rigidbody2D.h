#pragma once
// Rigidbody2D: puts its object (and the colliders on it and below it) under the physics world's
// control. A dynamic body moves by gravity, forces and contacts and writes its pose back to the
// transform after every step; a kinematic body moves only by its velocity or MovePosition; a static
// body stays where its transform puts it. Moving the transform from code teleports the body.
// Angles are in degrees and angular velocities in degrees per second, as everywhere in the engine.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
ENGINE_ENUM_NAMES(RigidbodyType2D, {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"},
                  {RigidbodyType2D::Static, "Static"})

enum class ForceMode2D { Force = 0, Impulse = 1 };
ENGINE_ENUM_NAMES(ForceMode2D, {ForceMode2D::Force, "Force"}, {ForceMode2D::Impulse, "Impulse"})

// Axes a body may not move or turn along; combine with |.
enum class RigidbodyConstraints2D : std::uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezePositionXAndRotation = 5,
    FreezePositionYAndRotation = 6,
    FreezeAll = 7,
};
ENGINE_ENUM_NAMES(RigidbodyConstraints2D, {RigidbodyConstraints2D::None, "None"},
                  {RigidbodyConstraints2D::FreezePositionX, "FreezePositionX"},
                  {RigidbodyConstraints2D::FreezePositionY, "FreezePositionY"},
                  {RigidbodyConstraints2D::FreezePosition, "FreezePosition"},
                  {RigidbodyConstraints2D::FreezeRotation, "FreezeRotation"},
                  {RigidbodyConstraints2D::FreezePositionXAndRotation, "FreezePositionXAndRotation"},
                  {RigidbodyConstraints2D::FreezePositionYAndRotation, "FreezePositionYAndRotation"},
                  {RigidbodyConstraints2D::FreezeAll, "FreezeAll"})

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // Whether the body takes part in the simulation at all (its colliders leave the world too).
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // Total mass in kilograms; with useAutoMass the colliders' densities decide it instead.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool useAutoMass);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Linear and angular damping, per second.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    Vector2 linearVelocity() const;
    void SetLinearVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose in the world (its object's position and z rotation).
    Vector2 position() const;
    float rotation() const;
    // World position of the centre of mass.
    Vector2 worldCenterOfMass() const;

    // A force (newtons) acts over the next step; an impulse (newton-seconds) changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton-metres (or an angular impulse), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the target over the next step, sweeping through what lies between (for
    // kinematic bodies; a static body jumps there).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

    // The colliders that move with this body.
    const std::vector<Collider2D*>& attachedColliders() const { return _colliders; }
    b2Body* box2dBody() const { return _body; }

    void OnEnable() override;
    void OnDisable() override;

    // The fields scene documents set; the velocities are the body's starting velocities.
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("bodyType", &Rigidbody2D::_bodyType)
            .Field("simulated", &Rigidbody2D::_simulated)
            .Field("mass", &Rigidbody2D::_mass)
            .Field("useAutoMass", &Rigidbody2D::_useAutoMass)
            .Field("gravityScale", &Rigidbody2D::_gravityScale)
            .Field("drag", &Rigidbody2D::_drag)
            .Field("angularDrag", &Rigidbody2D::_angularDrag)
            .Field("constraints", &Rigidbody2D::_constraints)
            .Field("linearVelocity", &Rigidbody2D::_velocity)
            .Field("angularVelocity", &Rigidbody2D::_angularVelocity);
    }

private:
    friend class Collider2D;
    friend class PhysicsWorld2D;

    void CreateBody();
    void ApplyMass();
    void PushTransform();
    void BeforeStep(float dt);
    void AfterStep();
    // Copies the body's pose to the transform; unless forced, only when the body moved since.
    bool WritePose(bool force);
    void CaptureFrozenPosition();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.0f;
    bool _useAutoMass = false;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    Vector2 _velocity{};
    float _angularVelocity = 0.0f;  // degrees per second

    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    std::optional<Vector2> _moveTarget;
    std::optional<float> _rotationTarget;  // degrees
    Vector2 _frozenPosition{};
    Vector2 _writtenPosition{};  // the body's pose when the transform last matched it
    float _writtenAngle = 0.0f;  // radians
    std::uint32_t _syncedVersion = 0;
    std::size_t _registryIndex = 0;
};

}  // namespace engine
