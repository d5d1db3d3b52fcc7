/*
 * Each frame asks whether exactly one pointer is touching, turns its screen point into world units
 * and stores it when it lies on this object's collider. Other code reads the result from
 * `position` and `isTouched`. The pointer test is static and needs no follower, while the collider
 * test relies on the lookup made in Awake.
 */
#include "decorations/TouchFollower.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

// The warning is the touch trigger's, as every touchable object without a collider gives it.
constexpr engine::LogTag LOG{"TouchTrigger"};

}  // namespace

// `touch` is filled in before the later checks, so it may have changed even when the answer is
// false.
bool TouchFollower::FindTouchingPointer(engine::Touch& touch) {
    if (engine::Input::touchCount() != 1) return false;
    touch = engine::Input::GetTouch(0);
    if (touch.pressedOnInterface) return false;
    return touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved ||
           touch.phase == engine::TouchPhase::Stationary;
}

// Without a collider `position` never follows the pointer, yet `isTouched` still reports the
// touch.
void TouchFollower::Awake() {
    _collider = engine::Ref<engine::Collider2D>(gameObject()->GetComponent<engine::Collider2D>());
    if (!_collider) LOG.Warning("Collider2D missing on object {0}", gameObject()->name());
}

void TouchFollower::Update() {
    engine::Touch touch;
    if (!FindTouchingPointer(touch)) {
        isTouched = false;
        return;
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        const engine::Vector2 point{world.x, world.y};
        // Off the collider `position` keeps its last value, so a reader holds the last point that
        // was on it.
        if (IsOnOwnCollider(point)) position = point;
    }
    isTouched = true;
}

bool TouchFollower::IsOnOwnCollider(engine::Vector2 worldPoint) const {
    engine::Collider2D* own = _collider.Get();
    if (!own) return false;
    // Here a collider lying over this one hides it; the search below finds it under others as
    // well.
    if (!catchAll) return engine::Physics2D::OverlapPoint(worldPoint) == own;
    engine::Physics2D::OverlapPointAll(worldPoint, _hits);
    for (const engine::Collider2D* hit : _hits) {
        if (hit == own) return true;
    }
    return false;
}

ENGINE_REGISTER_COMPONENT(TouchFollower, [](auto& type) {
    type.Field("catchAll", &TouchFollower::catchAll)
        .Field("position", &TouchFollower::position)
        .Field("isTouched", &TouchFollower::isTouched);
});

}  // namespace kelvaro
