#pragma once
// Physics2D: the game's questions to the physics world — gravity, which layers collide, and which
// colliders lie under a world point. Triggers count for point queries; colliders of objects that
// are switched off, of disabled components and of bodies out of the simulation are not found.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr std::uint32_t ALL_LAYERS = PhysicsWorld2D::ALL_LAYERS;
    // True when `a` is drawn above `b` (what is on top is the drawing's business, e.g. sorting layers).
    using DrawOrder = std::function<bool(const Collider2D& a, const Collider2D& b)>;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Every collider whose layer is in `layerMask` and whose shape contains `point`, each once,
    // topmost first by the default order. Fills `results` (cleared first) to spare allocations.
    static void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = ALL_LAYERS);
    // The topmost of those by the default order, or null.
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = ALL_LAYERS);
    // The topmost of those by the caller's order (ties go to the default order), or null.
    static Collider2D* OverlapPoint(Vector2 point, const DrawOrder& isAbove, std::uint32_t layerMask = ALL_LAYERS);

    // The default order: nearer the camera (smaller world z) is above; at equal z the collider
    // enabled last is above.
    static bool IsAboveByDefault(const Collider2D& a, const Collider2D& b);
};

}  // namespace engine
