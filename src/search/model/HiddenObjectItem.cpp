/*
 * Wraps the sprite renderer found below an item's root, so that others can place and layer the
 * picture without knowing how its template is built. Awake looks the renderer up once; without one
 * an error is logged, the sprite is a null handle, and aligning or layering does nothing.
 */
#include "search/model/HiddenObjectItem.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HiddenObjectItem"};

}  // namespace

std::string HiddenObjectItem::GetResourcePath(std::string_view itemId) {
    return std::string("Prefabs/Items/").append(itemId);
}

void HiddenObjectItem::Awake() {
    _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!_spriteRenderer) LOG("Awake").Error("{0} has no SpriteRenderer among its children", gameObject()->Path());
}

engine::SpriteHandle HiddenObjectItem::sprite() const {
    const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    return renderer ? renderer->sprite() : engine::SpriteHandle{};
}

void HiddenObjectItem::SetVerticalAlignment(VerticalAlignment alignment) {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    engine::Transform* t = renderer->transform();
    const engine::SpriteHandle& picture = renderer->sprite();
    // Half the height moves an edge onto the origin if the sprite's pivot is its centre: a height
    // of 2 gives y = 1 for Bottom and -1 for Top. Without a sprite the shift is 0.
    const float h = picture ? picture->localBounds().height * 0.5f : 0.0f;
    engine::Vector3 p = t->localPosition();
    switch (alignment) {
    case VerticalAlignment::Bottom:
        t->SetLocalPosition({p.x, h, p.z});
        break;
    case VerticalAlignment::Top:
        t->SetLocalPosition({p.x, -h, p.z});
        break;
    case VerticalAlignment::Center:
        // Unlike the other two cases, this also resets x and z.
        t->SetLocalPosition({0.0f, 0.0f, 0.0f});
        break;
    }
}

void HiddenObjectItem::SetSortingLayer(std::string_view layer, int order) {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    renderer->sortingOrder = order;
    renderer->SetSortingLayer(layer);
}

ENGINE_REGISTER_COMPONENT(HiddenObjectItem, [](auto&) {});

}  // namespace kelvaro
