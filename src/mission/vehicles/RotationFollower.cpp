/*
 * Sets this object's rotation from the target's in each LateUpdate, as long as z is set and the
 * target exists. Otherwise the object keeps the rotation it has.
 */
#include "mission/vehicles/RotationFollower.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(RotationFollower, [](auto& type) {
    type.Field("x", &RotationFollower::x)
        .Field("y", &RotationFollower::y)
        .Field("z", &RotationFollower::z)
        .Field("target", &RotationFollower::target)
        .Field("offset", &RotationFollower::offset)
        .Method("Follow", &RotationFollower::Follow);
});

void RotationFollower::LateUpdate() { Follow(); }

void RotationFollower::Follow() {
    if (!z) return;
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    // A target at 10 degrees with offset.z = -3 gives 7. The value is set outright, so a second
    // Follow in the same frame does not add the offset twice.
    transform()->SetRotation(followed->transform()->rotation() + offset.z);
}

}  // namespace kelvaro
