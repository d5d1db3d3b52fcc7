/*
 * Copies the target's world position plus the offset onto this object, axis by axis, once a frame
 * in LateUpdate or at once through Follow.
 */
#include "mission/vehicles/ObjectFollower.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(ObjectFollower, [](auto& type) {
    type.Field("x", &ObjectFollower::x)
        .Field("y", &ObjectFollower::y)
        .Field("z", &ObjectFollower::z)
        .Field("target", &ObjectFollower::target)
        .Field("offset", &ObjectFollower::offset)
        .Method("Follow", &ObjectFollower::Follow);
});

void ObjectFollower::LateUpdate() { Follow(); }

void ObjectFollower::Follow() {
    if (!x && !y && !z) return;
    // A follower without a target (not yet connected, or the target was destroyed) stays put.
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const engine::Vector3 goal = followed->transform()->position() + offset;
    // Starts from the present position so that a switched-off axis keeps its value: at (1, 2, 3)
    // with only x on and a goal of (7, 8, 9), the object ends at (7, 2, 3).
    engine::Vector3 position = transform()->position();
    if (x) position.x = goal.x;
    if (y) position.y = goal.y;
    if (z) position.z = goal.z;
    transform()->SetPosition(position);
}

}  // namespace kelvaro
