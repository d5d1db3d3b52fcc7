/*
 * Keeps a component's shape present in the Box2D world while the component is enabled. Enabling
 * checks the fields, registers the collider and attaches it to a rigid body's Box2D body or to a
 * static one of its own; the derived class then supplies convex pieces, which become fixtures.
 * Field changes go through a refresh that edits fixtures in place when it can, so that contacts
 * survive, and recreates them otherwise. Transform changes are found by comparing version numbers,
 * and they may move the static body, rebuild the shape or attach the collider elsewhere. Disabling
 * undoes the attachment before unregistering.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Box2DTypes.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/PolygonDecomposition.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {
namespace {

bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a) + std::fabs(b)); }

// `reach` is how far from the origin the object is: its translation carries that much rounding.
bool NearlyEqual(const Matrix2D& m, const Matrix2D& n, float reach) {
    // At a distance of 100 the slack is about 0.001, against 0.00001 at the origin, so rounding
    // far out does not trigger a rebuild on each sync.
    const float slack = 1e-5f * (1.0f + reach);
    return NearlyEqual(m.a, n.a) && NearlyEqual(m.b, n.b) && NearlyEqual(m.c, n.c) && NearlyEqual(m.d, n.d) &&
           std::fabs(m.tx - n.tx) <= slack && std::fabs(m.ty - n.ty) <= slack;
}

b2Shape::Type Box2DKind(ColliderShape::Kind kind) {
    switch (kind) {
        case ColliderShape::Kind::Circle: return b2Shape::e_circle;
        case ColliderShape::Kind::Polygon: return b2Shape::e_polygon;
        case ColliderShape::Kind::Edge: return b2Shape::e_edge;
    }
    return b2Shape::e_circle;
}

void WriteGeometry(const ColliderShape& source, b2Shape* target) {
    switch (source.kind) {
        case ColliderShape::Kind::Circle: {
            auto* circle = static_cast<b2CircleShape*>(target);
            circle->m_p = ToB2(source.center);
            circle->m_radius = source.radius;
            break;
        }
        case ColliderShape::Kind::Polygon: {
            b2Vec2 points[ColliderShape::MAX_POINTS];
            // The fixed array is large enough because AddConvex refuses hulls of more than
            // MAX_POINTS corners.
            for (int i = 0; i < source.count; ++i) points[i] = ToB2(source.points[static_cast<std::size_t>(i)]);
            static_cast<b2PolygonShape*>(target)->Set(points, source.count);
            break;
        }
        case ColliderShape::Kind::Edge:
            static_cast<b2EdgeShape*>(target)->SetTwoSided(ToB2(source.points[0]), ToB2(source.points[1]));
            break;
    }
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Collider2D, [](auto& type) { Collider2D::DescribeFields(type); });

// The order matters: fields are corrected before a shape is built from them, and Attach does
// nothing until the live flag is set.
void Collider2D::OnEnable() {
    ValidateFields();
    PrepareShape();
    _live = true;
    PhysicsWorld2D::Get().Register(this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    _live = false;
    PhysicsWorld2D::Get().Unregister(this);
}

// Loaded fields bypass the setters, so bad values are replaced here by the same defaults the
// members start with. NaN fails the comparison and is replaced too.
void Collider2D::ValidateFields() {
    auto nonNegative = [this](float& value, const char* field, float fallback) {
        if (value >= 0.0f && std::isfinite(value)) return;
        WarnField(field, "must be zero or more");
        value = fallback;
    };
    nonNegative(_density, "density", 1.0f);
    nonNegative(_friction, "friction", 0.4f);
    nonNegative(_bounciness, "bounciness", 0.0f);
    if (_layer < 0 || _layer >= PhysicsWorld2D::LAYER_COUNT) {
        WarnField("layer", "must lie in 0.." + std::to_string(PhysicsWorld2D::LAYER_COUNT - 1));
        _layer = 0;
    }
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    // The search starts at the collider's own object, and a disabled body is passed over in favour
    // of one higher up.
    for (Transform* t = transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject()->GetComponent<Rigidbody2D>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

std::uintptr_t Collider2D::AncestryKey() const {
    // Changes when the object or anything above it is re-parented, which may change its body.
    std::uintptr_t key = 0;
    // Multiplying before each addition makes the order of the chain count as well as its members.
    // Unsigned overflow simply wraps.
    for (const Transform* t = transform(); t; t = t->parent()) key = key * 1000003u + reinterpret_cast<std::uintptr_t>(t);
    return key;
}

Matrix2D Collider2D::ComputeToBody() const {
    const Transform* bodyTransform = _rigidbody ? _rigidbody->transform() : transform();
    const Matrix2D& world = transform()->localToWorld();
    if (bodyTransform == transform()) {
        // On the body's own object only the scale is left; no translation to pick up rounding.
        Matrix2D linear = Matrix2D::TRS({0.0f, 0.0f}, -transform()->rotation(), {1.0f, 1.0f}) * world;
        linear.tx = 0.0f;
        linear.ty = 0.0f;
        return linear;
    }
    // The frame has unit scale because a Box2D body carries only position and angle; the scale of
    // the body's object therefore stays in the result and reaches the shape.
    const Matrix2D frame = Matrix2D::TRS(bodyTransform->position().XY(), bodyTransform->rotation(), {1.0f, 1.0f});
    return frame.Inverse() * world;
}

void Collider2D::Attach() {
    if (!_live || _body) return;
    Rigidbody2D* body = FindRigidbody();
    // A body that is enabled but has not made its Box2D body yet attaches this collider itself.
    if (body && !body->_body) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    Transform* t = transform();
    _ancestry = AncestryKey();
    _syncedVersion = t->version();
    // A fresh number is taken on each attachment, so a collider that moves to another body also
    // becomes the newest.
    _sequence = world.NextColliderSequence();
    if (body) {
        _rigidbody = body;
        _body = body->_body;
        body->_colliders.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t->position().XY());
        def.angle = t->rotation() * DEG_TO_RAD;
        _body = world.box2dWorld().CreateBody(&def);
        _ownsBody = true;
    }
    // Needs the rigid body pointer set above, since that decides which frame the matrix maps into.
    _toBody = ComputeToBody();
    _shapes.clear();
    BuildShapes(_toBody, _shapes);
    CreateFixtures();
    // Comes after the fixtures exist, so that the mass can take them into account.
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::Detach() {
    if (!_body) return;
    // Destroying an owned body also frees its fixtures, so the stored pointers are only dropped.
    // On a shared body the fixtures must be destroyed one by one, while the body pointer is still
    // set.
    if (_ownsBody) {
        // Takes the fixtures with it; touching contacts end (and are recorded) on the way.
        PhysicsWorld2D::Get().box2dWorld().DestroyBody(_body);
        _fixtures.clear();
    } else {
        DestroyFixtures();
        if (_rigidbody) {
            auto& list = _rigidbody->_colliders;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i] == this) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            // Runs after the fixtures and the list entry are gone, so this collider no longer
            // counts towards the mass.
            _rigidbody->ApplyMass();
        }
    }
    _body = nullptr;
    _ownsBody = false;
    _rigidbody = nullptr;
}

void Collider2D::CreateFixtures() {
    if (!_shapes.empty()) _invalidReported = false;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    // CreateFixture clones the shape it is given, which lets three local shape objects serve for
    // all the pieces.
    for (const ColliderShape& shape : _shapes) {
        b2Shape* target = shape.kind == ColliderShape::Kind::Circle    ? static_cast<b2Shape*>(&circle)
                          : shape.kind == ColliderShape::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                                       : static_cast<b2Shape*>(&edge);
        WriteGeometry(shape, target);
        b2FixtureDef def;
        def.shape = target;
        def.density = _density;
        def.friction = _friction;
        def.restitution = _bounciness;
        def.isSensor = _isTrigger;
        // Each layer is one bit of a 16-bit category: layer 3 becomes 8.
        def.filter.categoryBits = static_cast<std::uint16_t>(1u << _layer);
        def.filter.maskBits = world.CollisionMask(_layer);
        // Leads from a Box2D fixture back to its collider.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _fixtures.push_back(_body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : _fixtures) _body->DestroyFixture(f);
    _fixtures.clear();
}

// All checks come before the first write, so a false result leaves the fixtures untouched for the
// caller to replace. Piece count, kinds and trigger state must match; corner counts may differ.
bool Collider2D::UpdateFixturesInPlace() {
    if (_shapes.size() != _fixtures.size()) return false;
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        // A fixture that turns into a trigger (or back) must end its contacts and begin anew.
        if (_fixtures[i]->GetType() != Box2DKind(_shapes[i].kind) || _fixtures[i]->IsSensor() != _isTrigger) return false;
    }
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        b2Fixture* f = _fixtures[i];
        WriteGeometry(_shapes[i], f->GetShape());
        f->SetDensity(_density);
        f->SetFriction(_friction);
        f->SetRestitution(_bounciness);
        b2Filter filter = f->GetFilterData();
        // SetFilterData makes Box2D filter the existing contacts again, so it is called only when
        // the layer has changed.
        if (filter.categoryBits != (1u << _layer)) {
            filter.categoryBits = static_cast<std::uint16_t>(1u << _layer);
            filter.maskBits = world.CollisionMask(_layer);
            f->SetFilterData(filter);
        }
    }
    // Keeping the fixtures keeps their contacts; the broad phase must learn the new extent, and
    // resting neighbours must wake to feel it.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    return true;
}

void Collider2D::Refresh() {
    // Without a body the new field value just waits; Attach builds the shape from the current
    // fields.
    if (!_body) return;
    _shapes.clear();
    BuildShapes(_toBody, _shapes);
    // Cleared here too because the in-place path does not pass through CreateFixtures.
    if (!_shapes.empty()) _invalidReported = false;
    if (!UpdateFixturesInPlace()) {
        DestroyFixtures();
        CreateFixtures();
    }
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::SyncTransform() {
    if (!_body) return;
    Transform* t = transform();
    if (t->version() == _syncedVersion) return;
    _syncedVersion = t->version();
    const std::uintptr_t ancestry = AncestryKey();
    if (ancestry != _ancestry) {
        _ancestry = ancestry;
        // Moving to a new parent under the same rigid body keeps the attachment and its contacts.
        // Only a different body calls for a detach and attach, which already recomputes everything
        // below.
        if (FindRigidbody() != _rigidbody) {
            Detach();
            Attach();
            return;
        }
    }
    if (_ownsBody) _body->SetTransform(ToB2(t->position().XY()), t->rotation() * DEG_TO_RAD);
    const Matrix2D toBody = ComputeToBody();
    // Plain movement of a static collider, or of a body together with its child colliders, leaves
    // this matrix nearly unchanged, so the shape is rebuilt only for a real change such as new
    // scale.
    if (!NearlyEqual(toBody, _toBody, t->position().XY().Length())) {
        _toBody = toBody;
        Refresh();
    }
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) {
    // A moved rigid body is brought up to date first, because the fixtures are tested at the Box2D
    // body's position.
    if (_rigidbody && _rigidbody->_body && _rigidbody->transform()->version() != _rigidbody->_syncedVersion) {
        _rigidbody->PushTransform();
    }
    SyncTransform();
    for (b2Fixture* f : _fixtures) {
        if (f->TestPoint(ToB2(worldPoint))) return true;
    }
    return false;
}

Bounds2D Collider2D::bounds() {
    if (_rigidbody && _rigidbody->_body && _rigidbody->transform()->version() != _rigidbody->_syncedVersion) {
        _rigidbody->PushTransform();
    }
    SyncTransform();
    if (_fixtures.empty()) {
        const Vector2 p = transform()->position().XY();
        return {p, p};
    }
    const b2Transform& xf = _body->GetTransform();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inverted lets the first piece set all four sides.
    Bounds2D box{{inf, inf}, {-inf, -inf}};
    auto grow = [&box](Vector2 lo, Vector2 hi) {
        box.min = {std::min(box.min.x, lo.x), std::min(box.min.y, lo.y)};
        box.max = {std::max(box.max.x, hi.x), std::max(box.max.y, hi.y)};
    };
    for (const ColliderShape& shape : _shapes) {
        if (shape.kind == ColliderShape::Kind::Circle) {
            // Only the centre is transformed, as a body's rotation does not alter a circle's
            // extent.
            const Vector2 c = FromB2(b2Mul(xf, ToB2(shape.center)));
            grow(c - Vector2{shape.radius, shape.radius}, c + Vector2{shape.radius, shape.radius});
            continue;
        }
        for (int i = 0; i < shape.count; ++i) {
            const Vector2 p = FromB2(b2Mul(xf, ToB2(shape.points[static_cast<std::size_t>(i)])));
            grow(p, p);
        }
    }
    return box;
}

void Collider2D::ReportInvalid(std::string_view field, std::string_view problem) const {
    // The flag is mutable because the const build step reports through here. It limits a lasting
    // fault to one line, however often the shape is rebuilt.
    if (_invalidReported) return;
    _invalidReported = true;
    WarnField(field, problem);
}

void Collider2D::WarnField(std::string_view field, std::string_view problem) const {
    const GameObject* g = gameObject();
    Log::Warning("[{0}] Object {1}, field {2}: {3}", className(), g ? g->Path() : std::string("?"), field, problem);
}

bool Collider2D::AddConvex(const std::vector<Vector2>& points, std::vector<ColliderShape>& out) {
    std::vector<Vector2> hull;
    // Fails without touching the output, so callers can report the problem and add nothing.
    if (!PolygonDecomposition::ConvexHull(points, hull) || hull.size() > static_cast<std::size_t>(ColliderShape::MAX_POINTS)) {
        return false;
    }
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polygon;
    shape.count = static_cast<int>(hull.size());
    for (std::size_t i = 0; i < hull.size(); ++i) shape.points[i] = hull[i];
    out.push_back(shape);
    return true;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    // The refresh finds the sensor state differing from the fixtures and recreates them.
    Refresh();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (_offset == offset) return;
    _offset = offset;
    Refresh();
}

void Collider2D::SetDensity(float density) {
    // A rejected value leaves the old one in force, unlike the check on enabling, which
    // substitutes a default.
    if (!(density >= 0.0f) || !std::isfinite(density)) {
        WarnField("density", "must be zero or more");
        return;
    }
    _density = density;
    Refresh();
}

void Collider2D::SetFriction(float friction) {
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        WarnField("friction", "must be zero or more");
        return;
    }
    _friction = friction;
    Refresh();
}

void Collider2D::SetBounciness(float bounciness) {
    if (!(bounciness >= 0.0f) || !std::isfinite(bounciness)) {
        WarnField("bounciness", "must be zero or more");
        return;
    }
    _bounciness = bounciness;
    Refresh();
}

void Collider2D::SetLayer(int layer) {
    // The range check keeps the shift that forms the category bit valid.
    if (layer < 0 || layer >= PhysicsWorld2D::LAYER_COUNT) {
        WarnField("layer", "must lie in 0.." + std::to_string(PhysicsWorld2D::LAYER_COUNT - 1));
        return;
    }
    _layer = layer;
    Refresh();
}

}  // namespace engine
