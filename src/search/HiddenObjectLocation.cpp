/*
 * Manages what lies in one place and whether it answers a touch. SetItem and Reset swap between a
 * hidden item and the default content, and SetTouchActive keeps the trigger object and
 * touchIsActive equal. Touches arrive through OnTouched, which raises the place's id, or through
 * Wiggle.
 */
#include "search/HiddenObjectLocation.h"

#include "decorations/TouchReaction.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void HiddenObjectLocation::Awake() {
    // A place starts untouchable, whatever the scene left switched on.
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(touchIsActive);
}

void HiddenObjectLocation::SetItem(HiddenObjectItem* newItem) {
    RemoveItem();
    if (engine::GameObject* content = defaultItem.Get()) content->SetActive(false);
    // Null leaves the place bare: the old item is gone and the default content is off until Reset.
    if (!newItem) return;
    engine::Transform* t = newItem->transform();
    t->SetParent(transform(), false);
    // Scale and position are relative to the new parent, so they are set after SetParent.
    t->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    t->SetLocalPosition(engine::Vector3{});
    newItem->SetVerticalAlignment(HiddenObjectItem::VerticalAlignment::Bottom);
    item = newItem;
}

void HiddenObjectLocation::RemoveItem() {
    if (HiddenObjectItem* old = item.Get()) {
        // Switched off first, so the old item is out of sight whether or not Destroy acts at once.
        old->gameObject()->SetActive(false);
        engine::GameObject::Destroy(old->gameObject());
    }
    item = nullptr;
}

void HiddenObjectLocation::Reset() {
    RemoveItem();
    if (engine::GameObject* content = defaultItem.Get()) content->SetActive(true);
    SetTouchActive(false);
}

void HiddenObjectLocation::SetTouchActive(bool active) {
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(active);
    touchIsActive = active;
}

void HiddenObjectLocation::OnTouched() { onLocationTouched.Raise(id); }

void HiddenObjectLocation::Wiggle() {
    // The target answers through its own area, which lies over this one.
    if (touchIsActive) return;
    // After RemoveItem alone the default content stays off, so nothing wiggles.
    const bool showing = item || (defaultItem && defaultItem->activeSelf());
    if (!showing) return;
    if (TouchReaction* reaction = GetComponent<TouchReaction>()) reaction->React();
}

ENGINE_REGISTER_COMPONENT(HiddenObjectLocation, [](auto& type) {
    // touchIsActive is not registered, so a scene cannot preset it.
    type.Field("size", &HiddenObjectLocation::size)
        .Field("touchTrigger", &HiddenObjectLocation::touchTrigger)
        .Field("defaultItem", &HiddenObjectLocation::defaultItem)
        .Field("item", &HiddenObjectLocation::item)
        .Field("id", &HiddenObjectLocation::id)
        .Field("roomId", &HiddenObjectLocation::roomId)
        .Method("OnTouched", &HiddenObjectLocation::OnTouched)
        .Method("Wiggle", &HiddenObjectLocation::Wiggle);
});

}  // namespace kelvaro
