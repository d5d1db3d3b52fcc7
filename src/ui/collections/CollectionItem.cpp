/*
 * Fills one collection cell and plays its effects. SetItem instantiates the item's picture under
 * the background, takes the sprite from it and puts that on the background image, which is hidden
 * when the picture or its sprite is missing. SetIsActive sets the look through the toggle's on
 * state and disabled colour. Highlight and Bounce restart differently named animations on the same
 * component.
 */
#include "ui/collections/CollectionItem.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "search/model/HiddenObjectItem.h"
#include "ui/collections/ItemPicture.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CollectionItem"};

}  // namespace

void CollectionItem::Awake() {
    // The sparkles stay off until Highlight switches them on.
    if (particles) particles->SetActive(false);
}

// Overrides a scale the cell was given before Start, which is why the popup shrinks large items on
// the background and not on the cell.
void CollectionItem::Start() { transform()->SetLocalScale({1.0f, 1.0f, 1.0f}); }

engine::Toggle* CollectionItem::toggle() const { return gameObject()->GetComponent<engine::Toggle>(); }

void CollectionItem::SetItem(const std::string& id) {
    // Kept even when no picture can be shown, so itemId() still names the cell's item.
    _itemId = id;
    engine::Image* image = background.Get();
    if (!image) {
        LOG("SetItem").Warning("\"{0}\" has no background for item={1}", gameObject()->Path(), id);
        return;
    }
    engine::GameObject* instance = ItemPicture::Instantiate(id, image->transform(), gameObject()->Path());
    if (!instance) {
        image->gameObject()->SetActive(false);
        return;
    }
    // The authored size of the background is the room the picture may take.
    engine::RectTransform* rt = image->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 box = rt ? rt->sizeDelta() : engine::Vector2{};
    engine::SpriteHandle sprite = ItemPicture::SpriteOf(*instance);
    if (!sprite) {
        LOG("SetItem").Warning("{0} has no sprite renderer", HiddenObjectItem::GetResourcePath(id));
        image->gameObject()->SetActive(false);
        return;
    }
    ItemPicture::Put(*image, std::move(sprite), box);
}

void CollectionItem::SetIsActive(bool value) {
    _isActive = value;
    engine::Toggle* t = toggle();
    if (!t) {
        LOG("SetIsActive").Warning("\"{0}\" has no Toggle", gameObject()->Path());
        return;
    }
    t->SetIsOnWithoutNotify(value);
    // The toggle only displays a state here. Not being interactable, it is drawn in its disabled
    // colour, so that is the colour to darken.
    t->interactable = false;
    // The true case does not put the old colour back; the popup sets each cell once, right after
    // creating it.
    if (!value) t->disabledColor = DARKENED;
}

void CollectionItem::Highlight() {
    engine::Vector3 p = transform()->localPosition();
    // Only the depth changes, so the cell keeps its place in the row.
    p.z = HIGHLIGHT_DEPTH;
    transform()->SetLocalPosition(p);
    if (highlightAnimation) highlightAnimation->Restart(ANIMATION_SCALE_UP);
    if (particles) {
        particles->SetActive(true);
        for (engine::TweenAnimation* sparkle : particles->GetComponentsInChildren<engine::TweenAnimation>()) {
            sparkle->RestartAll();
        }
    }
}

void CollectionItem::Bounce() {
    if (highlightAnimation) highlightAnimation->Restart(ANIMATION_BOUNCE);
}

ENGINE_REGISTER_COMPONENT(CollectionItem, [](auto& type) {
    type.Field("background", &CollectionItem::background)
        .Field("highlightAnimation", &CollectionItem::highlightAnimation)
        .Field("checkmarkAnimation", &CollectionItem::checkmarkAnimation)
        .Field("checkMark", &CollectionItem::checkMark)
        .Field("particles", &CollectionItem::particles)
        .Method("Highlight", &CollectionItem::Highlight)
        .Method("Bounce", &CollectionItem::Bounce);
});

}  // namespace kelvaro
