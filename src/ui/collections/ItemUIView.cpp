/*
 * Shows one item picture at a time and owns the template instance behind it. Awake records the
 * image's box, ShowItem clears the old picture before building the new one, and ResetContent
 * returns the display to its hidden state at scale zero, from which the next pop-in grows.
 */
#include "ui/collections/ItemUIView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "search/model/HiddenObjectItem.h"
#include "ui/collections/ItemPicture.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ItemUIView"};

}  // namespace

void ItemUIView::Awake() {
    View::Awake();
    if (image) {
        // Read before the first picture, since ItemPicture::Put overwrites this size; a later
        // reading would fit each item to the one before.
        if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>()) _imageBox = rt->sizeDelta();
    }
    ResetContent();
}

HiddenObjectItem* ItemUIView::currentItem() const { return _currentItem.Get(); }

void ItemUIView::ShowItem(const std::string& id) {
    ResetContent();
    if (!content || !image) {
        LOG("ShowItem").Warning("\"{0}\" needs its content and image to show item={1}", gameObject()->Path(), id);
        return;
    }
    engine::GameObject* instance = ItemPicture::Instantiate(id, transform()->parent(), gameObject()->Path());
    // The reset above has already hidden the display, so an item without a template shows nothing.
    if (!instance) return;
    _currentItem = engine::Ref<HiddenObjectItem>(instance->GetComponent<HiddenObjectItem>());
    // Kept with the display either way, so that a template without the component is cleared too.
    _instance = engine::Ref<engine::GameObject>(instance);
    ItemPicture::Put(*image, ItemPicture::SpriteOf(*instance), _imageBox);
    content->SetActive(true);
    // The content is active at once but stays at scale zero through the delay; it is full size 3.5
    // seconds after the call.
    engine::TweenLocalScale(content->transform(), 1.0f, ITEM_POP_UP_DURATION)
        .WithDelay(ITEM_POP_UP_DELAY)
        .WithEase(engine::Ease::OutBack);
}

void ItemUIView::ResetContent() {
    if (engine::GameObject* item = _instance.Get()) engine::GameObject::Destroy(item);
    _instance = {};
    _currentItem = {};
    if (!content) return;
    // A pop-in still waiting out its delay would otherwise scale the emptied content up again.
    engine::KillTweensOf(content->transform());
    content->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    content->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ItemUIView, [](auto& type) {
    type.Field("content", &ItemUIView::content)
        .Field("image", &ItemUIView::image)
        .Method("ClaimCurrentItem", &ItemUIView::ClaimCurrentItem)
        .Single();
});

}  // namespace kelvaro
