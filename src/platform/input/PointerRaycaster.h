#pragma once
// PointerRaycaster: the interface's say in what a press hits. Registered raycasters are asked in
// decreasing priority before the world's colliders; the first that names an object takes the
// press, and the world beneath gets nothing. A raycaster leaves the input system when destroyed.

#include "platform/base/Math.h"

namespace engine {

class GameObject;

class PointerRaycaster {
public:
    PointerRaycaster() = default;
    PointerRaycaster(const PointerRaycaster&) = delete;
    PointerRaycaster& operator=(const PointerRaycaster&) = delete;
    virtual ~PointerRaycaster();

    // The topmost visible, hit, touch-blocking element at `pixel` (drawable pixels, y down), or null.
    // An object that is switched off or being destroyed is passed over.
    virtual GameObject* Raycast(Vector2 pixel) = 0;
    // Higher is asked first; equal priorities in order of registration.
    virtual int priority() const = 0;
};

}  // namespace engine
