/*
 * Owns the Box2D world and advances it once per fixed step. A step pushes changed transforms into
 * the bodies, makes missing joints, runs Box2D, writes the poses back to the objects and finally
 * delivers the contacts. Box2D's callbacks only queue events or clear joint pointers; game
 * handlers run later, from the queue. Bodies, colliders and joints sit in registry lists, and each
 * item stores its own index so that it can be removed without a search.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include "platform/object/EngineSystems.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/physics/Box2DTypes.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// A body nested under another body's object is moved again by its parent's write-back; a few
// passes settle any realistic depth of nesting.
constexpr int MAX_WRITE_BACK_PASSES = 8;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Only records: Box2D is in the middle of a step (or of removing a fixture) when it calls here,
// so nothing may run game code or change the world.
class PhysicsWorld2D::ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsWorld2D& owner) : _owner(owner) {}

    void BeginContact(b2Contact* contact) override { RecordContact(contact, true); }
    void EndContact(b2Contact* contact) override { RecordContact(contact, false); }

private:
    // The side is read after the step, when its objects may be gone, so it holds Refs. bodyObject
    // is filled only if the body sits on another object than the collider; otherwise the same
    // object would be told twice.
    static ContactSide SideOf(Collider2D* collider) {
        ContactSide side;
        side.collider = collider;
        side.object = collider->gameObject();
        if (Rigidbody2D* body = collider->attachedRigidbody()) {
            side.rigidbody = body;
            if (body->gameObject() != collider->gameObject()) side.bodyObject = body->gameObject();
        }
        return side;
    }

    void RecordContact(b2Contact* contact, bool begin) {
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        // Colliders may consist of several fixtures, and Box2D reports each touching pair of them.
        // Counting lets only the first begin and the last end of a collider pair through.
        if (!a || !b || !_owner.CountContact(a->handle(), b->handle(), begin)) return;
        ContactEvent event;
        event.begin = begin;
        event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
        event.a = SideOf(a);
        event.b = SideOf(b);
        const b2Body* bodyA = fixtureA->GetBody();
        const b2Body* bodyB = fixtureB->GetBody();
        const int count = contact->GetManifold()->pointCount;
        // Sensor contacts have no manifold points, and an ending contact has no useful ones, so
        // point and normal are set only when a solid contact begins.
        if (begin && !event.trigger && count > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            b2Vec2 point(0.0f, 0.0f);
            for (int i = 0; i < count; ++i) point += manifold.points[i];
            // The mean of the contact points: (1, 0) and (3, 0) give (2, 0).
            point *= 1.0f / static_cast<float>(count);
            event.point = FromB2(point);
            event.normal = FromB2(manifold.normal);
            // Measured at the contact point, so the spin of both bodies is included. Box2D's
            // normal likewise runs from A to B, and DeliverSide relies on both directions.
            event.velocityAToB =
                FromB2(bodyB->GetLinearVelocityFromWorldPoint(point) - bodyA->GetLinearVelocityFromWorldPoint(point));
        } else {
            // Without a contact point, the plain linear velocities are compared and spin adds
            // nothing.
            event.velocityAToB = FromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
        }
        _owner.Record(std::move(event));
    }

    PhysicsWorld2D& _owner;
};

// Box2D removes the joints of a body it destroys; the joint components must forget them.
class PhysicsWorld2D::DestructionListener final : public b2DestructionListener {
public:
    explicit DestructionListener(PhysicsWorld2D& owner) : _owner(owner) {}

    // Box2D calls this for joints that go down with a destroyed body, which would leave the
    // component holding a dangling pointer.
    void SayGoodbye(b2Joint* joint) override { _owner.ForgetJoint(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld2D& _owner;
};

PhysicsWorld2D& PhysicsWorld2D::Get() {
    static PhysicsWorld2D world;
    return world;
}

PhysicsWorld2D::PhysicsWorld2D()
    : _recorder(std::make_unique<ContactRecorder>(*this)),
      _destructionListener(std::make_unique<DestructionListener>(*this)) {
    // Comes after both listeners exist, since the new world is given their raw pointers.
    CreateWorld();
}

void InstallPhysics(World& world) {
    world.AddPhaseHandler(FramePhase::FixedStep, [] { PhysicsWorld2D::Get().Step(); });
    world.AddResetHandler([] { PhysicsWorld2D::Get().OnReset(); });
}

// Defined here, where the listener classes are complete; a unique_ptr cannot delete an incomplete
// type.
PhysicsWorld2D::~PhysicsWorld2D() = default;

// Also used by OnReset, so gravity and the layer masks fall back to their defaults there. Box2D
// does not own the listeners, and the same two serve each new world.
void PhysicsWorld2D::CreateWorld() {
    _world = std::make_unique<b2World>(ToB2(DEFAULT_GRAVITY));
    _world->SetContactListener(_recorder.get());
    _world->SetDestructionListener(_destructionListener.get());
    // A static body without fixtures: it collides with nothing and serves as the other end of
    // joints that have no connected body.
    b2BodyDef ground;
    ground.type = b2_staticBody;
    _groundBody = _world->CreateBody(&ground);
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), static_cast<std::uint16_t>(ALL_LAYERS));
}

void PhysicsWorld2D::OnReset() {
    // Every physics component left these lists in its OnDisable when the world destroyed its object.
    _colliders.clear();
    _bodies.clear();
    _joints.clear();
    _events.clear();
    _pairContacts.clear();
    _jointsDirty = false;
    _colliderSequence = 0;
    _world.reset();
    CreateWorld();
}

// Includes the ground body, so a world without any Rigidbody2D bodies does not report zero.
int PhysicsWorld2D::bodyCount() const { return _world->GetBodyCount(); }

Vector2 PhysicsWorld2D::gravity() const { return FromB2(_world->GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    _world->SetGravity(ToB2(gravity));
    for (Rigidbody2D* b : _bodies) {
        // Box2D does not apply gravity to sleeping bodies, so a resting one would ignore the
        // change until something woke it.
        if (b->_body) b->_body->SetAwake(true);
    }
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) return false;
    // A cleared bit means the pair is ignored. Layers out of range count as colliding.
    return (_layerMasks[layerA] & (1u << layerB)) == 0;
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) {
        Log::Warning("[Physics2D::IgnoreLayerCollision] Layers {0} and {1} must lie in 0..{2}", layerA, layerB,
                     LAYER_COUNT - 1);
        return;
    }
    // Nothing to change, so the walk over all colliders is spared.
    if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
    const auto bitA = static_cast<std::uint16_t>(1u << layerA);
    const auto bitB = static_cast<std::uint16_t>(1u << layerB);
    // Both masks change together, which keeps the table symmetric; GetIgnoreLayerCollision reads
    // only one of them. Ignoring layers 2 and 5 clears bit 32 in mask 2 and bit 4 in mask 5. For a
    // layer paired with itself, both lines touch the same bit.
    if (ignore) {
        _layerMasks[layerA] = static_cast<std::uint16_t>(_layerMasks[layerA] & ~bitB);
        _layerMasks[layerB] = static_cast<std::uint16_t>(_layerMasks[layerB] & ~bitA);
    } else {
        _layerMasks[layerA] = static_cast<std::uint16_t>(_layerMasks[layerA] | bitB);
        _layerMasks[layerB] = static_cast<std::uint16_t>(_layerMasks[layerB] | bitA);
    }
    // Fixtures carry their own copy of the mask, so existing ones on either layer must be updated.
    // SetFilterData also makes Box2D check their current contacts against the filter again.
    for (Collider2D* c : _colliders) {
        if (c->_layer != layerA && c->_layer != layerB) continue;
        for (b2Fixture* f : c->_fixtures) {
            b2Filter filter = f->GetFilterData();
            filter.maskBits = _layerMasks[c->_layer];
            f->SetFilterData(filter);
        }
    }
}

std::uint16_t PhysicsWorld2D::CollisionMask(int layer) const {
    // A layer out of range collides with everything, in line with GetIgnoreLayerCollision.
    return layer >= 0 && layer < LAYER_COUNT ? _layerMasks[layer] : static_cast<std::uint16_t>(ALL_LAYERS);
}

template <class T>
void PhysicsWorld2D::AddTo(std::vector<T*>& list, T* item) {
    item->_registryIndex = list.size();
    list.push_back(item);
}

// Fills the gap with the last item, so removal takes constant time but does not keep the order.
// Removing B from [A, B, C, D] gives [A, D, C], with D's index now 1. An item that is not in the
// list, for example after a reset emptied it, fails the index check and nothing happens.
template <class T>
void PhysicsWorld2D::RemoveFrom(std::vector<T*>& list, T* item) {
    const std::size_t index = item->_registryIndex;
    if (index >= list.size() || list[index] != item) return;
    list[index] = list.back();
    list[index]->_registryIndex = index;
    list.pop_back();
}

std::uint64_t PhysicsWorld2D::PairKey(Handle a, Handle b) {
    // Slot indices identify live objects; a pair's count is back at zero before either slot is reused.
    std::uint64_t x = a.index;
    std::uint64_t y = b.index;
    // Sorting makes the key independent of which side Box2D calls A: slots 7 and 3 give 3 in the
    // upper half and 7 in the lower, either way round.
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

// Returns true only when the pair as a whole starts or stops touching. For a collider with two
// pieces landing on another, the begins count 1 (true) and 2 (false), the ends 1 (false) and 0
// (true, entry erased). An end with no counted begin is dropped.
bool PhysicsWorld2D::CountContact(Handle a, Handle b, bool begin) {
    const std::uint64_t key = PairKey(a, b);
    if (begin) return ++_pairContacts[key] == 1;
    const auto it = _pairContacts.find(key);
    if (it == _pairContacts.end()) return false;
    if (--it->second > 0) return false;
    _pairContacts.erase(it);
    return true;
}

// Runs while Box2D is destroying the body, so it only clears the pointer and marks the list; the
// next SyncTransforms tries to make the joint again.
void PhysicsWorld2D::ForgetJoint(b2Joint* joint) {
    if (auto* component = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) component->_joint = nullptr;
    _jointsDirty = true;
}

void PhysicsWorld2D::Register(Rigidbody2D* body) { AddTo(_bodies, body); }
void PhysicsWorld2D::Unregister(Rigidbody2D* body) { RemoveFrom(_bodies, body); }
void PhysicsWorld2D::Register(Collider2D* collider) { AddTo(_colliders, collider); }
void PhysicsWorld2D::Unregister(Collider2D* collider) { RemoveFrom(_colliders, collider); }
void PhysicsWorld2D::Register(Joint2D* joint) {
    AddTo(_joints, joint);
    _jointsDirty = true;
}
void PhysicsWorld2D::Unregister(Joint2D* joint) { RemoveFrom(_joints, joint); }

// Runs before each step and before point queries. A body is pushed only if its transform's version
// differs from the one last synced. Joints come last, so that they are made between bodies already
// at their current poses.
void PhysicsWorld2D::SyncTransforms() {
    for (Rigidbody2D* b : _bodies) {
        if (b->_body && b->transform()->version() != b->_syncedVersion) b->PushTransform();
    }
    for (Collider2D* c : _colliders) c->SyncTransform();
    if (_jointsDirty) CreateMissingJoints();
}

void PhysicsWorld2D::CreateMissingJoints() {
    // Cleared before the loop, because TryCreate may mark the list dirty again for a joint still
    // waiting for its body; clearing afterwards would lose that retry.
    _jointsDirty = false;
    for (Joint2D* j : _joints) {
        if (!j->_joint) j->TryCreate();
    }
}

void PhysicsWorld2D::Step() {
    const float dt = Time::FIXED_DELTA_TIME;
    SyncTransforms();
    for (Rigidbody2D* b : _bodies) b->BeforeStep(dt);
    _world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // Poses go back before contacts are delivered, so handlers see objects where the step left
    // them. Delivery comes last because handlers may change the world, which Box2D forbids during
    // its step.
    WriteBackPoses();
    DeliverContacts();
}

void PhysicsWorld2D::WriteBackPoses() {
    for (Rigidbody2D* b : _bodies) b->AfterStep();
    // Moving a parent body's object drags the objects of bodies below it along; put them back
    // where their own bodies are.
    for (int pass = 0; pass < MAX_WRITE_BACK_PASSES; ++pass) {
        bool moved = false;
        for (Rigidbody2D* b : _bodies) {
            // A differing version means the transform moved after its body last wrote to it, here
            // through a parent. Static bodies are left out: they follow their objects, and the
            // next SyncTransforms pushes them.
            if (b->_body && b->_bodyType != RigidbodyType2D::Static && b->transform()->version() != b->_syncedVersion) {
                // WritePose stands to the left of ||, so it runs for each such body even when
                // moved is already true.
                moved = b->WritePose(true) || moved;
            }
        }
        if (!moved) break;
    }
}

void PhysicsWorld2D::DeliverContacts() {
    // Handlers may add events (a collider they switch off ends its contacts at once) or reset the
    // whole world, which empties the list; read by index and copy each event before delivering it.
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const ContactEvent event = _events[i];
        // Each event is told twice, once from either side; the sign turns the stored vectors to
        // the receiver's point of view.
        DeliverSide(event, event.a, event.b, -1.0f);
        DeliverSide(event, event.b, event.a, 1.0f);
    }
    _events.clear();
}

void PhysicsWorld2D::DeliverSide(const ContactEvent& event, const ContactSide& self, const ContactSide& other,
                                 float sign) {
    // The collider's own object hears first, then the body's object if it is a different one;
    // otherwise the second Ref is null and is skipped.
    const Ref<GameObject> receivers[2] = {self.object, self.bodyObject};
    for (const Ref<GameObject>& receiver : receivers) {
        if (receiver.handle().IsNull()) continue;
        // Object, partner and component list are fetched anew for each k, since the handler just
        // called may have destroyed objects or changed the components. The break below ends only
        // this receiver's turn; the other one is still tried.
        for (std::size_t k = 0;; ++k) {
            GameObject* target = receiver.Get();
            GameObject* otherObject = other.object.Get();
            // Only live, active objects hear of contacts, and only of partners that are not on
            // their way out (a handler may have destroyed either).
            if (!target || !otherObject || target->IsBeingDestroyed() || otherObject->IsBeingDestroyed() ||
                !target->activeInHierarchy()) {
                break;
            }
            const auto& components = target->components();
            if (k >= components.size()) break;
            Component* component = components[k].get();
            if (!component->isActiveAndEnabled()) continue;
            if (event.trigger) {
                if (event.begin) component->OnTriggerEnter2D(otherObject);
                else component->OnTriggerExit2D(otherObject);
                continue;
            }
            Collision2D collision;
            collision.other = otherObject;
            collision.otherCollider = other.collider.Get();
            collision.otherRigidbody = other.rigidbody.Get();
            collision.collider = self.collider.Get();
            collision.point = event.point;
            // Stored from a's point of view: side a receives the normal turned round (it points
            // towards a) and the velocity as it is (b's minus a's); side b the other way round.
            collision.normal = event.normal * sign;
            // Say box a falls at 5 m/s onto resting ground b: the stored velocity is (0, 0) - (0,
            // -5) = (0, 5) and the stored normal (0, -1). With sign -1, side a receives velocity
            // (0, 5) and normal (0, 1); with sign 1, side b receives (0, -5) and (0, -1).
            collision.relativeVelocity = event.velocityAToB * -sign;
            if (event.begin) component->OnCollisionEnter2D(collision);
            else component->OnCollisionExit2D(collision);
        }
    }
}

}  // namespace engine
