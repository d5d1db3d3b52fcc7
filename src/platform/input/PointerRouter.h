#pragma once
// PointerRouter: what a pointer hits and who is told. The interface is asked first (through its
// raycasters); otherwise the topmost 2D collider under the point in drawing order. Callbacks go
// to the enabled components of the hit object itself; they do not bubble to its parents.

#include <vector>

#include "platform/base/Math.h"
#include "platform/input/PointerEvent.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;
class PointerRaycaster;

class PointerRouter {
public:
    struct Hit {
        GameObject* object = nullptr;
        bool onInterface = false;
        // The point under the pixel as the main camera sees it; (0, 0) without a camera.
        Vector2 worldPosition{};
    };
    using Hook = void (Component::*)(const PointerEvent&);

    void AddRaycaster(PointerRaycaster* raycaster);
    void RemoveRaycaster(PointerRaycaster* raycaster);
    std::size_t raycasterCount() const { return _raycasters.size(); }

    Hit Find(Vector2 pixel);

    // Drawing order of the hit objects: the renderer on the collider's object or its nearest
    // parent decides by sorting layer, then order in layer, then depth (smaller z in front).
    // A collider without any renderer lies beneath every one with a renderer.
    static bool IsDrawnAbove(const Collider2D& a, const Collider2D& b);

    // Calls `hook` on every enabled component of `target`. A handler may switch the object off
    // or destroy it: the components after it are then skipped.
    static void Deliver(GameObject* target, Hook hook, const PointerEvent& event);

private:
    std::vector<PointerRaycaster*> _raycasters;  // highest priority first
    std::vector<Collider2D*> _colliders;         // reused by every query
};

}  // namespace engine
