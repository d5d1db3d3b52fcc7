#pragma once
// TouchFollower: where a single finger (or the held mouse button) is on this object's 2D collider,
// in world units, every frame. The station camera drags by it and the water stream aims at it.
//
// One pointer on the screen that has begun, moves or is held still counts as touching; two or more
// fingers, a lifted pointer, and a press the interface took do not. A held pointer counts so that a
// pause in a drag (or a mouse that reports motion less often than frames come) does not end it.
// While touching, `position` follows the pointer only while it is over the collider (with
// `catchAll` false it must be the topmost collider there), and `isTouched` is true either way.

#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class Collider2D;
struct Touch;
}

namespace kelvaro {

class TouchFollower : public engine::Component {
public:
    bool catchAll = false;
    engine::Vector2 position{};
    bool isTouched = false;

    // Whether the pointers of this frame count as one finger touching, and which touch that is.
    static bool FindTouchingPointer(engine::Touch& touch);

    void Awake() override;
    void Update() override;

private:
    bool IsOnOwnCollider(engine::Vector2 worldPoint) const;

    engine::Ref<engine::Collider2D> _collider;
    // Kept between frames: the query runs every frame of a drag.
    mutable std::vector<engine::Collider2D*> _hits;
};

}  // namespace kelvaro
