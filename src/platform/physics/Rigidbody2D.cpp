/*
 * Ties a component's settings to a Box2D body that is created in OnEnable and destroyed in
 * OnDisable. Without a body, setters store their values and the velocity and pose getters answer
 * from the fields or the transform. Around a solver step, BeforeStep turns pending move targets
 * into velocities, and AfterStep restores the old velocities, puts frozen axes back and writes the
 * pose to the transform. The saved transform version and last written pose show which side has
 * changed since they last agreed. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Box2DTypes.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {
namespace {

b2BodyType Box2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // A value outside the named cases behaves as dynamic.
    return b2_dynamicBody;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Rigidbody2D, [](auto& type) { Rigidbody2D::DescribeFields(type); });

void Rigidbody2D::OnEnable() {
    // A document writes the fields directly; what the setters would refuse is put right here.
    if (!(_mass > 0.0f) || !std::isfinite(_mass)) {
        Log::Warning("[Rigidbody2D] Object {0}, field mass: must be more than zero", gameObject()->Path());
        _mass = 1.0f;
    }
    // The order matters: colliders need the body before they can move to it, and ApplyMass needs
    // their fixtures to work from.
    CreateBody();
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.Register(this);
    // Colliders enabled before this body (on this object or below it) move over to it.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
        // Skips colliders that are not live, already belong to this body or resolve to a different
        // one.
        if (!c->_live || c->_rigidbody == this || c->FindRigidbody() != this) continue;
        c->Detach();
        c->Attach();
    }
    ApplyMass();
    // Joints enabled before this body (earlier in a document) connect at once.
    world.CreateMissingJoints();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.Unregister(this);
    if (!_body) return;
    // Kept so that the next CreateBody starts with the same motion.
    _velocity = FromB2(_body->GetLinearVelocity());
    _angularVelocity = _body->GetAngularVelocity() * RAD_TO_DEG;
    // When only this component goes (the object stays on), its colliders fall back to the next
    // body up or to static bodies of their own.
    const bool reattach = gameObject()->activeInHierarchy();
    std::vector<Collider2D*> colliders;
    colliders.swap(_colliders);
    for (Collider2D* c : colliders) {
        // DestroyBody frees the fixtures along with the body, so the colliders drop their pointers
        // first.
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_rigidbody = nullptr;
    }
    // Destroying the body ends its contacts (recorded for delivery) and its joints.
    world.box2dWorld().DestroyBody(_body);
    _body = nullptr;
    _moveTarget.reset();
    _rotationTarget.reset();
    if (!reattach) return;
    for (Collider2D* c : colliders) {
        if (c->_live && c->isActiveAndEnabled()) c->Attach();
    }
}

void Rigidbody2D::CreateBody() {
    Transform* t = transform();
    b2BodyDef def;
    def.type = Box2DType(_bodyType);
    def.position = ToB2(t->position().XY());
    def.angle = t->rotation() * DEG_TO_RAD;
    def.linearVelocity = ToB2(_velocity);
    def.angularVelocity = _angularVelocity * DEG_TO_RAD;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = freezeRotation();
    def.enabled = _simulated;
    // Leads from a Box2D body back to its component.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = PhysicsWorld2D::Get().box2dWorld().CreateBody(&def);
    _syncedVersion = t->version();
    // Read back from the body rather than the transform, so that rounding in the degree conversion
    // does not look like movement to the exact comparison in WritePose.
    _writtenPosition = FromB2(_body->GetPosition());
    _writtenAngle = _body->GetAngle();
    CaptureFrozenPosition();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Recomputes mass from the fixtures, which is the final answer for auto mass and a fresh base
    // for the scaling below, so repeated calls do not compound.
    _body->ResetMassData();
    if (_useAutoMass) return;
    // Scaling keeps the colliders' centre of mass and the shape of the inertia; only the total
    // is set. Inertia about the body origin scales with the mass like the rest.
    b2MassData data;
    _body->GetMassData(&data);
    // Colliders that give mass 2 and inertia 0.5 under a _mass of 6 get scale 3 and inertia 1.5.
    // With no mass to scale from, the inertia becomes 0.
    const float scale = data.mass > 0.0f ? _mass / data.mass : 0.0f;
    data.mass = _mass;
    data.I *= scale;
    _body->SetMassData(&data);
}

// This is the place AfterStep returns frozen axes to. It is taken again after a transform push or
// a finished move, so the body is not pulled back to its old spot.
void Rigidbody2D::CaptureFrozenPosition() {
    _frozenPosition = _body ? FromB2(_body->GetPosition()) : transform()->position().XY();
}

// Needs an existing body; MovePosition and MoveRotation check for one before they call it.
void Rigidbody2D::PushTransform() {
    Transform* t = transform();
    _body->SetTransform(ToB2(t->position().XY()), t->rotation() * DEG_TO_RAD);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    if (_bodyType != RigidbodyType2D::Static) _body->SetAwake(true);
    _syncedVersion = t->version();
    _writtenPosition = FromB2(_body->GetPosition());
    _writtenAngle = _body->GetAngle();
    CaptureFrozenPosition();
}

void Rigidbody2D::BeforeStep(float dt) {
    if (!_body || _bodyType == RigidbodyType2D::Static) return;
    // Velocities are written only when something asks for it: every write wakes the body and
    // would keep a resting body from ever falling asleep.
    const b2Vec2 current = _body->GetLinearVelocity();
    b2Vec2 v = current;
    if (_moveTarget) {
        const Vector2 delta = *_moveTarget - FromB2(_body->GetPosition());
        if (delta.Length() > 0.95f * b2_maxTranslation) {
            // Farther than the solver lets a body travel in one step: it jumps there.
            _body->SetTransform(ToB2(*_moveTarget), _body->GetAngle());
            _moveTarget.reset();
            CaptureFrozenPosition();
        } else {
            // The current velocity is saved for AfterStep to restore. The replacement covers the
            // whole distance in one step: 0.1 m with dt = 0.02 s asks for 5 m/s.
            _velocity = FromB2(current);
            v = ToB2(delta / dt);
        }
    }
    // Comes after the move target, so a frozen axis wins over a requested move.
    if (HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    if (v != current) _body->SetLinearVelocity(v);
    // Needed when v equals the current velocity and nothing was written, as for a target the body
    // already rests on.
    if (_moveTarget) _body->SetAwake(true);
    if (_rotationTarget && !freezeRotation()) {
        _angularVelocity = _body->GetAngularVelocity() * RAD_TO_DEG;
        // The difference is not wrapped: going from 350 to 10 degrees asks for a turn of -340, not
        // +20.
        _body->SetAngularVelocity((*_rotationTarget * DEG_TO_RAD - _body->GetAngle()) / dt);
        _body->SetAwake(true);
    }
}

void Rigidbody2D::AfterStep() {
    if (!_body || _bodyType == RigidbodyType2D::Static) return;
    if (_moveTarget) {
        // The velocity only carried the body there; it does not keep moving.
        _body->SetLinearVelocity(ToB2(_velocity));
        _moveTarget.reset();
        CaptureFrozenPosition();
    }
    // A target set while rotation is frozen is dropped here too, rather than kept for later.
    if (_rotationTarget) {
        _body->SetAngularVelocity(_angularVelocity * DEG_TO_RAD);
        _rotationTarget.reset();
    }
    const bool freezeX = HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // Contacts can still push a body off a frozen axis within a step; it is put back.
        b2Vec2 p = _body->GetPosition();
        b2Vec2 v = _body->GetLinearVelocity();
        const b2Vec2 before = p;
        if (freezeX) {
            p.x = _frozenPosition.x;
            v.x = 0.0f;
        }
        if (freezeY) {
            p.y = _frozenPosition.y;
            v.y = 0.0f;
        }
        // Both writes are made only on a difference, so a body resting on its frozen axis is left
        // undisturbed.
        if (p != before) _body->SetTransform(p, _body->GetAngle());
        if (v != _body->GetLinearVelocity()) _body->SetLinearVelocity(v);
    }
    // A different version means the transform changed after the last sync; the body's pose then
    // overwrites it even if the solver moved nothing.
    WritePose(transform()->version() != _syncedVersion);
}

bool Rigidbody2D::WritePose(bool force) {
    Transform* t = transform();
    const Vector2 p = FromB2(_body->GetPosition());
    const float angle = _body->GetAngle();
    if (!force && p == _writtenPosition && angle == _writtenAngle) return false;
    // Position and angle are written separately, so a body that only slides does not have its
    // rotation rewritten through the radian conversion. The depth z is kept, since the solver
    // knows only x and y.
    if (force || p != _writtenPosition) t->SetPosition({p.x, p.y, t->position().z});
    if (force || angle != _writtenAngle) t->SetRotation(angle * RAD_TO_DEG);
    _writtenPosition = p;
    _writtenAngle = angle;
    // Read after the writes, so that a version change they cause is not taken for a move by the
    // game.
    _syncedVersion = t->version();
    return true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_body) return;
    _body->SetType(Box2DType(type));
    // SetType makes Box2D recompute the mass from the fixtures, so the configured mass has to be
    // applied again.
    ApplyMass();
    if (type != RigidbodyType2D::Static) _body->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    // A disabled body stays in the world but neither moves nor collides, so it can be switched
    // back on without being rebuilt.
    if (_body) _body->SetEnabled(simulated);
}

float Rigidbody2D::mass() const {
    // Box2D reports zero mass for static and kinematic bodies, so the stored value answers for
    // them.
    return _body && _body->GetType() == b2_dynamicBody ? _body->GetMass() : _mass;
}

void Rigidbody2D::SetMass(float mass) {
    // Comparisons with NaN are false, so the negated test refuses NaN as well. A refused value
    // leaves the old mass in place.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("[Rigidbody2D] Object {0}, field mass: must be more than zero", gameObject()->Path());
        return;
    }
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
    _useAutoMass = useAutoMass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (!_body) return;
    _body->SetGravityScale(scale);
    // Gravity does not act on a sleeping body, so without waking it the new scale would have no
    // effect yet.
    _body->SetAwake(true);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    // Axes freeze where the body is now, not where it was when an earlier constraint was set.
    CaptureFrozenPosition();
    if (!_body) return;
    const bool fixed = freezeRotation();
    // Box2D also zeroes the spin when this flag changes.
    if (_body->IsFixedRotation() != fixed) {
        // Box2D recomputes the mass when rotation is fixed or freed.
        _body->SetFixedRotation(fixed);
        ApplyMass();
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const auto bits = static_cast<std::uint32_t>(_constraints);
    const auto flag = static_cast<std::uint32_t>(RigidbodyConstraints2D::FreezeRotation);
    // Only the rotation bit changes, so frozen position axes stay as they are.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

Vector2 Rigidbody2D::linearVelocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _velocity; }

// When a MovePosition is pending, BeforeStep saves this velocity from the body and AfterStep
// brings it back, so the move does not swallow it.
void Rigidbody2D::SetLinearVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * RAD_TO_DEG : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

Vector2 Rigidbody2D::position() const { return _body ? FromB2(_body->GetPosition()) : transform()->position().XY(); }

float Rigidbody2D::rotation() const { return _body ? _body->GetAngle() * RAD_TO_DEG : transform()->rotation(); }

Vector2 Rigidbody2D::worldCenterOfMass() const { return _body ? FromB2(_body->GetWorldCenter()) : position(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // A force acts over the coming step, while an impulse changes the velocity at once: an impulse
    // of 6 on a mass of 2 adds 3 m/s. Both wake the body.
    if (mode == ForceMode2D::Force) _body->ApplyForceToCenter(ToB2(force), true);
    else _body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // A push whose line misses the centre of mass also turns the body.
    if (mode == ForceMode2D::Force) _body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else _body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) _body->ApplyTorque(torque, true);
    else _body->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // The solver does not move a static body, so the transform is set at once and pushed into the
    // body if there is one. Otherwise the target waits for the next step, and a later call
    // replaces it.
    if (!_body || _bodyType == RigidbodyType2D::Static) {
        Transform* t = transform();
        t->SetPosition({position.x, position.y, t->position().z});
        if (_body) PushTransform();
        return;
    }
    _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!_body || _bodyType == RigidbodyType2D::Static) {
        transform()->SetRotation(degrees);
        if (_body) PushTransform();
        return;
    }
    // Held apart from the position target, so a move and a turn can be carried out in the same
    // step.
    _rotationTarget = degrees;
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

}  // namespace engine
