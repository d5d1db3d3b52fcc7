#pragma once
// RotationFollower: turns its object with a target, plus an offset in degrees (a car's dust or
// light that leans with the body without being its child). Rotations in this engine are about z
// only, so the `z` flag and `offset.z` are what count; `x` and `y` are kept for scene documents
// that set all three.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class RotationFollower : public engine::Component {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{};

    void LateUpdate() override;
    void Follow();
};

}  // namespace kelvaro
