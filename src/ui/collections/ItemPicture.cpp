/*
 * Turns an item id into a picture on the interface. Instantiate makes a switched-off copy of the
 * item's template, SpriteOf reads the sprite from that copy, and Put sizes the sprite to a box
 * and, where needed, swaps in a texture rasterised for the final size. Nothing is kept between
 * calls, so the caller holds the instance and has to destroy it.
 */
#include "ui/collections/ItemPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "search/model/HiddenObjectItem.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ItemPicture"};

}  // namespace

engine::GameObject* ItemPicture::Instantiate(std::string_view itemId, engine::Transform* parent,
                                             std::string_view owner) {
    // Filled by FindTemplate, so that the warning can tell an absent template from one that fails
    // to load.
    bool missing = false;
    const std::string path = HiddenObjectItem::GetResourcePath(itemId);
    engine::TemplateHandle prefab = engine::Resources::FindTemplate(path, &missing);
    if (!prefab) {
        LOG("Instantiate").Warning("{0}: no picture for item={1} (template {2} {3})", owner, itemId, path,
                                   missing ? "is missing" : "does not load");
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(prefab, parent);
    if (instance) instance->SetActive(false);
    return instance;
}

engine::SpriteHandle ItemPicture::SpriteOf(const engine::GameObject& instance) {
    if (const HiddenObjectItem* item = instance.GetComponent<HiddenObjectItem>()) {
        if (engine::SpriteHandle sprite = item->sprite()) return sprite;
    }
    const engine::SpriteRenderer* renderer = instance.GetComponentInChildren<engine::SpriteRenderer>(true);
    return renderer ? renderer->sprite() : nullptr;
}

void ItemPicture::Put(engine::Image& image, engine::SpriteHandle sprite, engine::Vector2 box) {
    image.SetSprite(std::move(sprite));
    image.preserveAspect = true;
    // A null sprite has just cleared the image, and there is nothing to measure.
    if (!image.sprite) return;
    // Resets the size from any earlier picture, so that the fit below starts from the sprite's own
    // proportions.
    image.SetNativeSize();
    engine::RectTransform* rt = image.gameObject()->GetComponent<engine::RectTransform>();
    if (!rt || box.x <= 0.0f || box.y <= 0.0f) return;
    const engine::Vector2 size = rt->sizeDelta();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The tighter side decides: a 400 x 200 sprite in a 100 x 100 box gives min(0.25, 0.5) = 0.25,
    // hence 100 x 50. A factor above 1 enlarges a small sprite.
    const float fit = std::min(box.x / size.x, box.y / size.y);
    rt->SetSizeDelta(size * fit);
    // The item's art was rasterised for the world; drawn this large on the interface it is drawn
    // again for the pixels it covers (never below one pixel per canvas unit), so its outline stays crisp.
    const engine::TextureHandle& texture = image.sprite->texture();
    if (!texture || texture->isPlaceholder() || texture->path().empty()) return;
    const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(image.gameObject());
    const float pixelsPerUnit = std::max(canvas ? canvas->scaleFactor() : rt->canvasScale(), 1.0f);
    // With equal units per pixel for sprite and interface, a fit of 2 on a canvas scaled by 1.5
    // asks for a raster scale of 3 before quantising.
    const float wanted = engine::TextureCache::QuantizeScale(
        fit * pixelsPerUnit * engine::Image::REFERENCE_PIXELS_PER_UNIT / image.sprite->pixelsPerUnit());
    // A relative tolerance of 0.1 percent avoids a reload when the texture already has this scale.
    // The new sprite is set without SetNativeSize, which keeps the fitted size.
    if (std::fabs(texture->rasterScale() - wanted) < 1e-3f * wanted) return;
    image.SetSprite(engine::Sprite::WithTexture(image.sprite, engine::TextureCache::Get().LoadAtScale(texture->path(), wanted)));
}

}  // namespace kelvaro
