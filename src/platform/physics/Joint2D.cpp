/*
 * Keeps a Box2D joint in step with its component: enabling registers it with the physics world and
 * tries to build it, disabling destroys it, and changed settings rebuild it. Joints are made in
 * TryCreate alone, which gives up quietly while a body is not ready and is called again by the
 * world when its joints are marked dirty. The kind of joint is left to the derived class's
 * CreateJoint.
 */
#include "platform/physics/Joint2D.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Box2DTypes.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Joint2D, [](auto& type) { Joint2D::DescribeFields(type); });

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::OnEnable() {
    _live = true;
    // Registering retries the joint before the next step, when a body added after this
    // component has made its Box2D body too.
    PhysicsWorld2D::Get().Register(this);
    TryCreate();
}

void Joint2D::OnDisable() {
    DestroyJoint();
    // With this cleared, a setter called on a disabled component stops at TryCreate's first check
    // and makes no joint.
    _live = false;
    PhysicsWorld2D::Get().Unregister(this);
}

void Joint2D::TryCreate() {
    if (!_live || _joint) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        // Reported from a step only, so that a body added right after this component is no error;
        // until then the joint stays on the world's list of joints to retry.
        if (_missingBodyReported) return;
        if (!Time::inFixedStep()) {
            PhysicsWorld2D::Get().MarkJointsDirty();
            return;
        }
        // Both warnings share this flag, so they are not repeated at every retry; SetConnectedBody
        // clears it.
        _missingBodyReported = true;
        Log::Warning("[{0}] Object {1}: needs a Rigidbody2D on the same object", className(), gameObject()->Path());
        return;
    }
    if (!own->box2dBody()) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    Rigidbody2D* other = _connectedBody.Get();
    b2Body* connected = world.groundBody();
    // The handle tells two kinds of null apart: a body that was never set means the world's ground
    // body, while one that is set but gone or without a Box2D body means no joint for now.
    if (!_connectedBody.handle().IsNull()) {
        if (!other || !other->box2dBody()) return;
        connected = other->box2dBody();
    }
    if (connected == own->box2dBody()) {
        if (!_missingBodyReported) {
            _missingBodyReported = true;
            Log::Warning("[{0}] Object {1}, field connectedBody: is the joint's own body", className(),
                         gameObject()->Path());
        }
        return;
    }
    Frame frame;
    frame.world = &world.box2dWorld();
    frame.own = own->box2dBody();
    frame.connected = connected;
    frame.anchor = transform()->TransformPoint(_anchor);
    if (_autoConfigureConnectedAnchor) {
        frame.connectedAnchor = frame.anchor;
        // Stored back in the connected object's space: an own anchor at world (3, 1) and an
        // unrotated, unscaled object at (2, 0) give (1, 1).
        _connectedAnchor = other ? other->transform()->InverseTransformPoint(frame.anchor) : frame.anchor;
    } else {
        frame.connectedAnchor = other ? other->transform()->TransformPoint(_connectedAnchor) : _connectedAnchor;
    }
    frame.collideConnected = _enableCollision;
    _joint = CreateJoint(frame);
    // PhysicsWorld2D::ForgetJoint finds the component through this pointer when Box2D removes the
    // joint along with a body.
    if (_joint) _joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Joint2D::DestroyJoint() {
    if (!_joint) return;
    PhysicsWorld2D::Get().box2dWorld().DestroyJoint(_joint);
    // Box2D does not call the destruction listener for a joint destroyed explicitly, so the
    // pointer has to be cleared here.
    _joint = nullptr;
}

void Joint2D::Rebuild() {
    DestroyJoint();
    TryCreate();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    _missingBodyReported = false;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    // In automatic mode the next creation overwrites the stored value, so a rebuild would gain
    // nothing.
    if (!_autoConfigureConnectedAnchor) Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    _autoConfigureConnectedAnchor = autoConfigure;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Rebuild();
}

}  // namespace engine
