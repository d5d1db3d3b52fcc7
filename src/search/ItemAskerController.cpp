/*
 * Gives askers their default behaviour and the helpers for showing a picture: attach it to a
 * container, empty a container, switch an object on or off. The helpers do nothing when the item,
 * container or object they work on is null, except that HoldItem still places an item without a
 * container.
 */
#include "search/ItemAskerController.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void ItemAskerController::AskForItem(HiddenObjectItem* item) {
    // Nobody to hold it up: the picture has no place to go.
    if (item) engine::GameObject::Destroy(item->gameObject());
}

void ItemAskerController::HoldItem(HiddenObjectItem* item, engine::GameObject* container) {
    if (!item) return;
    engine::Transform* t = item->transform();
    if (container) t->SetParent(container->transform(), false);
    // Local values count from the parent, so the scale and offset of the template do not carry
    // over.
    t->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    t->SetLocalPosition(engine::Vector3{});
    item->SetSortingLayer(SORTING_LAYER_OVERLAY, ITEM_SORTING_ORDER);
}

void ItemAskerController::DropItems(engine::GameObject* container) {
    if (!container) return;
    // The loop walks a copy of the child list, so destroying children cannot disturb the
    // iteration.
    const std::vector<engine::Transform*> children = container->transform()->children();
    for (engine::Transform* child : children) {
        child->gameObject()->SetActive(false);
        engine::GameObject::Destroy(child->gameObject());
    }
}

void ItemAskerController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

ENGINE_REGISTER_COMPONENT(ItemAskerController, [](auto& type) {
    type.Method("OnClick", &ItemAskerController::OnClick);
});

}  // namespace kelvaro
