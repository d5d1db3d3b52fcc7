/*
 * Makes the shared sprites that renderers draw. Load passes a whole art file to Create, which
 * first repairs a missing texture, a bad scale or a region outside the art. WithBorder and
 * WithTexture copy a sprite and change one field of the copy, so holders of the first handle see
 * no change.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace engine {

Sprite::Sprite(TextureHandle texture, Rect region, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _region(region), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

SpriteHandle Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
    TextureHandle texture = TextureCache::Get().Load(path, pixelsPerUnit);
    const Vector2 art = texture->artSize();
    return Create(std::move(texture), {0.0f, 0.0f, art.x, art.y}, pivot, pixelsPerUnit);
}

SpriteHandle Sprite::Create(TextureHandle texture, Rect region, Vector2 pivot, float pixelsPerUnit) {
    // The texture is dereferenced from here on, so a null handle is replaced first.
    if (!texture) texture = TextureCache::Get().Load("");
    // Written as a negated test so that NaN is caught along with zero and negatives;
    // Sprite::size() divides by this value.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Warning("[Sprite] {0}: pixels per unit {1} is not a positive number; using {2}", texture->path(),
                     pixelsPerUnit, TextureCache::DEFAULT_PIXELS_PER_UNIT);
        pixelsPerUnit = TextureCache::DEFAULT_PIXELS_PER_UNIT;
    }
    const Vector2 art = texture->artSize();
    const Rect whole{0.0f, 0.0f, art.x, art.y};
    // A region from x 90 to 110 on art 100 wide becomes 90 to 100. One lying wholly outside, 120
    // to 140, collapses to zero width, and the whole art is used instead.
    const Rect clipped = Rect::FromMinMax({std::clamp(region.xMin(), 0.0f, art.x), std::clamp(region.yMin(), 0.0f, art.y)},
                                          {std::clamp(region.xMax(), 0.0f, art.x), std::clamp(region.yMax(), 0.0f, art.y)});
    if (!(clipped == region) && !texture->isPlaceholder()) {
        Log::Warning("[Sprite] {0}: region {1},{2} {3}x{4} reaches outside the art ({5}x{6}); clipped", texture->path(),
                     region.x, region.y, region.width, region.height, art.x, art.y);
    }
    // A placeholder keeps the asked-for region, so that the picture keeps its intended size.
    Rect used = clipped.width > 0.0f && clipped.height > 0.0f ? clipped : whole;
    if (texture->isPlaceholder() && region.width > 0.0f && region.height > 0.0f) used = region;
    return std::make_shared<const Sprite>(std::move(texture), used, pivot, pixelsPerUnit);
}

SpriteHandle Sprite::WithBorder(const SpriteHandle& sprite, SpriteBorder border) {
    if (!sprite) return nullptr;
    const Vector2 size = sprite->_region.size();
    SpriteBorder held{std::max(border.left, 0.0f), std::max(border.top, 0.0f), std::max(border.right, 0.0f),
                      std::max(border.bottom, 0.0f)};
    // Two borders wider than the region would make the middle run backwards: share it out.
    const auto fit = [](float& a, float& b, float room) {
        // Left 30 and right 10 in a region 20 wide give k = 0.5, so they become 15 and 5 and just
        // meet. The second test keeps a zero sum out of the division.
        if (a + b <= room || a + b <= 0.0f) return;
        const float k = room / (a + b);
        a *= k;
        b *= k;
    };
    fit(held.left, held.right, size.x);
    fit(held.top, held.bottom, size.y);
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->_border = held;
    return copy;
}

SpriteHandle Sprite::WithTexture(const SpriteHandle& sprite, TextureHandle texture) {
    if (!sprite || !texture) return sprite;
    auto copy = std::make_shared<Sprite>(*sprite);
    // Region, pivot and border are kept as they are, and they are in art units or fractions, so
    // the new texture must have the same art size.
    copy->_texture = std::move(texture);
    return copy;
}

}  // namespace engine
