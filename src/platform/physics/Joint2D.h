#pragma once
// Joint2D: the base of the joints that tie the Rigidbody2D on their own object to a connected
// body (or to the world when none is set). The joint exists in the physics world while the
// component is enabled and both bodies are; it comes back by itself when a body that went away
// (switched off, disabled) returns. A joint whose connected body was destroyed stays broken.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Joint2D : public Component {
public:
    Rigidbody2D* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Anchor point in the own object's local space.
    Vector2 anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    // Anchor point in the connected object's local space (a world point without a connected body).
    Vector2 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    // When set, the connected anchor is placed where the own anchor is when the joint is made.
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    Rigidbody2D* attachedRigidbody() const;
    // Whether the joint exists in the physics world now.
    bool isConnected() const { return _joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("connectedBody", &Joint2D::_connectedBody)
            .Field("anchor", &Joint2D::_anchor)
            .Field("connectedAnchor", &Joint2D::_connectedAnchor)
            .Field("autoConfigureConnectedAnchor", &Joint2D::_autoConfigureConnectedAnchor)
            .Field("enableCollision", &Joint2D::_enableCollision);
    }

protected:
    Joint2D() = default;

    // What a derived joint needs to build itself, with both anchors in world space.
    struct Frame {
        b2World* world = nullptr;
        b2Body* own = nullptr;
        b2Body* connected = nullptr;
        Vector2 anchor{};
        Vector2 connectedAnchor{};
        bool collideConnected = false;
    };
    virtual b2Joint* CreateJoint(const Frame& frame) = 0;
    virtual const char* className() const = 0;
    b2Joint* joint() const { return _joint; }
    // Builds the joint again, for settings that Box2D fixes at creation.
    void Rebuild();

private:
    friend class PhysicsWorld2D;

    void TryCreate();
    void DestroyJoint();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor{};
    Vector2 _connectedAnchor{};
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;

    b2Joint* _joint = nullptr;
    bool _live = false;
    bool _missingBodyReported = false;
    std::size_t _registryIndex = 0;
};

}  // namespace engine
