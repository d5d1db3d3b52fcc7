/*
 * Turns a pixel into the object a pointer hits, and passes pointer events to that object's
 * components. Find asks the raycasters first and falls back to the 2D colliders under the main
 * camera's world point, ranking them by their renderers' drawing keys. Deliver is separate and
 * static: it takes whatever target the caller kept, so it checks again that the target is still
 * active.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/input/PointerRaycaster.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

struct DrawKey {
    bool drawn = false;
    int layerRank = 0;
    int order = 0;
    float z = 0.0f;
};

// The renderer may sit on a parent, so several colliders under one renderer share a key and tie.
DrawKey KeyOf(const Collider2D& collider) {
    DrawKey key;
    const Renderer* renderer = collider.gameObject()->GetComponentInParent<Renderer>();
    if (!renderer) return key;
    key.drawn = true;
    key.layerRank = SortingLayers::Rank(renderer->sortingLayer.id);
    key.order = renderer->sortingOrder;
    key.z = renderer->transform()->position().z;
    return key;
}

// A strict order: equal keys give false both ways. Layer rank 2 with order 0 beats rank 1 with
// order 50, since order counts only within one layer.
bool IsAbove(const DrawKey& a, const DrawKey& b) {
    if (a.drawn != b.drawn) return a.drawn;
    if (!a.drawn) return false;
    if (a.layerRank != b.layerRank) return a.layerRank > b.layerRank;
    if (a.order != b.order) return a.order > b.order;
    return a.z < b.z;
}

}  // namespace

void PointerRouter::AddRaycaster(PointerRaycaster* raycaster) {
    if (!raycaster || std::find(_raycasters.begin(), _raycasters.end(), raycaster) != _raycasters.end()) return;
    // Priority is read here, at registration; a value that changes later does not move the
    // raycaster. With 10, 5, 5 listed, a new 5 goes to the end and a new 7 lands after the 10.
    const int priority = raycaster->priority();
    // After every raycaster of the same or higher priority: equal ones keep their order of joining.
    const auto at = std::find_if(_raycasters.begin(), _raycasters.end(),
                                 [priority](const PointerRaycaster* r) { return r->priority() < priority; });
    _raycasters.insert(at, raycaster);
}

void PointerRouter::RemoveRaycaster(PointerRaycaster* raycaster) {
    _raycasters.erase(std::remove(_raycasters.begin(), _raycasters.end(), raycaster), _raycasters.end());
}

PointerRouter::Hit PointerRouter::Find(Vector2 pixel) {
    Hit hit;
    const Camera* camera = Camera::main();
    if (camera) hit.worldPosition = camera->ScreenToWorldPoint(Vector3(pixel)).XY();
    for (std::size_t i = 0; i < _raycasters.size(); ++i) {
        GameObject* object = _raycasters[i]->Raycast(pixel);
        // An element switched off or on its way out earlier in this frame no longer blocks.
        if (object && object->activeInHierarchy() && !object->IsBeingDestroyed()) {
            hit.object = object;
            hit.onInterface = true;
            return hit;
        }
    }
    // Without a camera there is no world point to test, so only interface elements can be hit.
    if (!camera) return hit;
    Physics2D::OverlapPointAll(hit.worldPosition, _colliders);
    // Results come topmost-first by the physics default, which settles ties in drawing order.
    const Collider2D* top = nullptr;
    DrawKey topKey;
    for (const Collider2D* collider : _colliders) {
        const DrawKey key = KeyOf(*collider);
        // Only a strictly higher key replaces the current best, so among ties the first in the
        // physics order stays.
        if (!top || IsAbove(key, topKey)) {
            top = collider;
            topKey = key;
        }
    }
    _colliders.clear();
    if (top) hit.object = top->gameObject();
    return hit;
}

bool PointerRouter::IsDrawnAbove(const Collider2D& a, const Collider2D& b) { return IsAbove(KeyOf(a), KeyOf(b)); }

void PointerRouter::Deliver(GameObject* target, Hook hook, const PointerEvent& event) {
    if (!target || !target->activeInHierarchy() || target->IsBeingDestroyed()) return;
    // Taken first: a handler may add or remove components while the others are told.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(target->components().size());
    for (const auto& component : target->components()) {
        if (component->isActiveAndEnabled()) receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
        // The Ref gives null once a component is destroyed, and the enabled check is repeated
        // because an earlier handler may have switched it or the whole object off.
        Component* component = receiver.Get();
        if (component && component->isActiveAndEnabled()) (component->*hook)(event);
    }
}

}  // namespace engine
