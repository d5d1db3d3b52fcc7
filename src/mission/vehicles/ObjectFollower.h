#pragma once
// ObjectFollower: keeps its object on a target, axis by axis, with an offset: the patrol camera
// rides along with the vehicle (the vehicles tween `offset.x` to look ahead or behind), and
// effects ride along with a car's body. Axes whose flag is off keep their own value.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ObjectFollower : public engine::Component {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{};

    // After the frame's updates and physics, so that the follower sees where the target ended up.
    void LateUpdate() override;
    // Moves onto the target at once (a connector that has just given it a new target).
    void Follow();
};

}  // namespace kelvaro
