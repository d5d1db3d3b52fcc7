#pragma once
// PhysicsWorld2D: the process's one physics world (Box2D underneath; one world unit is one metre).
// It steps once per fixed step of the frame, after the components' FixedUpdate: transforms the
// game moved go into their bodies, the solver runs, bodies write their poses back, and the
// contacts of the step are handed to the components of both objects. World::Reset empties it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Ref.h"

class b2World;
class b2Body;
class b2Joint;

namespace engine {

class World;

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    static constexpr Vector2 DEFAULT_GRAVITY{0.0f, -9.81f};
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    // Collision layers, one bit each in a layer mask (the solver has sixteen category bits).
    static constexpr int LAYER_COUNT = 16;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFu;

    static PhysicsWorld2D& Get();

    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // Whether colliders of the two layers pass through each other (all pairs collide at first).
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    // The layers that colliders of `layer` collide with, as a layer mask.
    std::uint16_t CollisionMask(int layer) const;

    // One step of Time::FIXED_DELTA_TIME; the frame calls it in the fixed-step phase.
    void Step();
    // Pushes every transform the game moved since the last step into its body or static collider,
    // so that queries between steps see objects where they are now.
    void SyncTransforms();

    // The underlying world and a static body at the origin (joints connected to "the world").
    b2World& box2dWorld() { return *_world; }
    b2Body* groundBody() const { return _groundBody; }

    // Bookkeeping for the physics components.
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Register(Joint2D* joint);
    void Unregister(Joint2D* joint);
    // A body appeared or a joint lost its counterpart: joints waiting for bodies are retried
    // before the next step or query.
    void MarkJointsDirty() { _jointsDirty = true; }
    // Retries the joints waiting for bodies now.
    void CreateMissingJoints();
    std::uint64_t NextColliderSequence() { return ++_colliderSequence; }

    // Contacts recorded since the last delivery (begin and end events), for the components.
    std::size_t pendingContactCount() const { return _events.size(); }
    // Bodies in the Box2D world, the ground body included (diagnostics and tests).
    int bodyCount() const;

private:
    friend void InstallPhysics(World& world);
    struct ContactSide {
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        Ref<Rigidbody2D> rigidbody;
        Ref<GameObject> bodyObject;  // the body's object when it differs from the collider's
    };
    struct ContactEvent {
        bool begin = true;
        bool trigger = false;
        ContactSide a;
        ContactSide b;
        Vector2 point{};
        Vector2 normal{};  // from a towards b
        Vector2 velocityAToB{};  // b's velocity minus a's
    };
    // Colliders of several pieces touch through several fixture contacts at once; components hear
    // of a pair of colliders once, when its first contact begins and its last one ends.
    static std::uint64_t PairKey(Handle a, Handle b);
    bool CountContact(Handle a, Handle b, bool begin);
    class ContactRecorder;
    class DestructionListener;

    PhysicsWorld2D();
    ~PhysicsWorld2D();
    void CreateWorld();
    void OnReset();
    void WriteBackPoses();
    void DeliverContacts();
    void DeliverSide(const ContactEvent& event, const ContactSide& self, const ContactSide& other, float sign);
    void Record(ContactEvent event) { _events.push_back(std::move(event)); }
    void ForgetJoint(b2Joint* joint);
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<DestructionListener> _destructionListener;
    b2Body* _groundBody = nullptr;
    std::uint16_t _layerMasks[LAYER_COUNT];
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<Joint2D*> _joints;
    std::vector<ContactEvent> _events;
    std::unordered_map<std::uint64_t, int> _pairContacts;
    std::uint64_t _colliderSequence = 0;
    bool _jointsDirty = false;
};

}  // namespace engine
