#pragma once
// Collider2D: the base of the shapes an object collides and is touched with (fixtures of the
// physics world). A collider belongs to the nearest enabled Rigidbody2D on its object or above it;
// without one it joins a static body of its own that follows the object's transform. The object's
// scale applies to the shape. Switching the object off or disabling the collider takes the shape
// out of the world; enabling it puts it back.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min{};
    Vector2 max{};

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// One convex piece of a collider, in the frame of the body it belongs to.
struct ColliderShape {
    static constexpr int MAX_POINTS = 8;
    enum class Kind { Circle, Polygon, Edge };

    Kind kind = Kind::Circle;
    Vector2 center{};  // circle
    float radius = 0.0f;  // circle
    std::array<Vector2, MAX_POINTS> points{};  // polygon corners (convex) or the two ends of an edge
    int count = 0;
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape in the object's local space (scaled with the object).
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    // Mass per square metre, used when the body takes its mass from its colliders.
    float density() const { return _density; }
    void SetDensity(float density);
    float friction() const { return _friction; }
    void SetFriction(float friction);
    // Restitution: 0 stops dead, 1 bounces back fully.
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    // Collision layer, 0 to PhysicsWorld2D::LAYER_COUNT - 1: Physics2D::IgnoreLayerCollision says
    // which layers meet, and queries filter by layer masks.
    int layer() const { return _layer; }
    void SetLayer(int layer);

    // The body this collider moves with, or null for a static collider of its own.
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    // Whether the collider has a shape in the physics world now.
    bool isInWorld() const { return !_fixtures.empty(); }
    // Whether a world point lies inside the shape (edges contain no points).
    bool OverlapPoint(Vector2 worldPoint);
    // World bounds of the shape as placed now; empty at the object's position when it has none.
    Bounds2D bounds();
    // Order of enabling, newest highest: breaks ties between colliders at the same depth.
    std::uint64_t sequence() const { return _sequence; }

    // Called by the physics world before a step or query: follows the transform when it moved.
    void SyncTransform();

    // The fields scene documents set on every collider.
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("isTrigger", &Collider2D::_isTrigger)
            .Field("offset", &Collider2D::_offset)
            .Field("density", &Collider2D::_density)
            .Field("friction", &Collider2D::_friction)
            .Field("bounciness", &Collider2D::_bounciness)
            .Field("layer", &Collider2D::_layer);
    }

protected:
    Collider2D() = default;

    // Fills `out` with the pieces of the shape; `toBody` maps the object's local space (with its
    // scale) into the body's frame. Leaves `out` empty, after ReportInvalid, when the fields give
    // no shape.
    virtual void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const = 0;
    // Before the shape is first built: fields a document wrote directly are checked and derived
    // data is brought up to date.
    virtual void PrepareShape() {}
    // Rebuilds the shape after a field changed.
    void Refresh();
    // One warning line naming the object and the field; not repeated until a valid shape was built.
    void ReportInvalid(std::string_view field, std::string_view problem) const;
    // One warning line for a rejected field value (the value is not taken).
    void WarnField(std::string_view field, std::string_view problem) const;
    // The collider's class name for log lines ("BoxCollider2D").
    virtual const char* className() const = 0;

    // Adds the convex hull of `points` (in the body's frame) to `out`; false when it is degenerate.
    static bool AddConvex(const std::vector<Vector2>& points, std::vector<ColliderShape>& out);

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    void ValidateFields();
    Rigidbody2D* FindRigidbody() const;
    std::uintptr_t AncestryKey() const;
    Matrix2D ComputeToBody() const;
    void Attach();
    void Detach();
    void CreateFixtures();
    void DestroyFixtures();
    bool UpdateFixturesInPlace();

    bool _isTrigger = false;
    Vector2 _offset{};
    float _density = 1.0f;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    int _layer = 0;

    bool _live = false;  // between OnEnable and OnDisable
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _body = nullptr;  // the body the fixtures are on (the rigid body's or our own)
    bool _ownsBody = false;
    std::vector<b2Fixture*> _fixtures;
    std::vector<ColliderShape> _shapes;
    Matrix2D _toBody{};
    std::uint32_t _syncedVersion = 0;
    std::uintptr_t _ancestry = 0;
    std::uint64_t _sequence = 0;
    std::size_t _registryIndex = 0;
    mutable bool _invalidReported = false;
};

}  // namespace engine
