#pragma once
// Collision2D: what a component learns when one of its object's colliders starts or stops
// touching another solid collider (OnCollisionEnter2D / OnCollisionExit2D). The pointers are
// valid for the call only; keep a Ref for anything longer.

#include "platform/base/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    GameObject* other = nullptr;             // the other collider's object
    Collider2D* otherCollider = nullptr;     // null on an exit once that collider is gone
    Rigidbody2D* otherRigidbody = nullptr;   // the body the other collider belongs to, if any
    Collider2D* collider = nullptr;          // this side's collider; null on an exit once it is gone
    // World point of the contact (the middle of the manifold's points); zero on an exit.
    Vector2 point{};
    // Unit surface normal pointing from the other collider towards this side's collider: a box
    // landing on the ground receives (0, 1). Zero on an exit.
    Vector2 normal{};
    // Velocity of the other side minus this side's, at the contact point, when the contact began
    // (a box falling at 5 m/s onto the ground receives (0, 5)); at the bodies' origins on an exit.
    Vector2 relativeVelocity{};
};

}  // namespace engine
