#pragma once
// Sprite: a picture to draw in the world. A texture, the region of it that is the picture (in
// art units, y down from the art's top-left corner, so atlas regions read as in the SVG), a
// pivot (0..1 in the region, y up: (0.5, 0.5) is the centre) and the art units per world unit.
// A border (art units in from each edge of the region) marks it for nine-slicing: the corners
// keep their size when the sprite is drawn larger or smaller, the edges stretch along one axis
// and the centre along both (panels, pill buttons).

#include <memory>
#include <string>

#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace engine {

class Sprite;
using SpriteHandle = std::shared_ptr<const Sprite>;

// Art units in from the region's edges (left, top, right, bottom: the order documents write).
struct SpriteBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool IsZero() const { return left <= 0.0f && top <= 0.0f && right <= 0.0f && bottom <= 0.0f; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    static constexpr Vector2 CENTER{0.5f, 0.5f};

    // The whole art file as one sprite.
    static SpriteHandle Load(const std::string& path, float pixelsPerUnit = TextureCache::DEFAULT_PIXELS_PER_UNIT,
                             Vector2 pivot = CENTER);
    // A region of a texture (an atlas entry); the region is clipped to the texture's art.
    static SpriteHandle Create(TextureHandle texture, Rect region, Vector2 pivot = CENTER,
                               float pixelsPerUnit = TextureCache::DEFAULT_PIXELS_PER_UNIT);

    // The same picture with a nine-slice border; a border that does not fit inside the region
    // (negative, or left + right wider than it) is held inside it (the document reader logs it).
    static SpriteHandle WithBorder(const SpriteHandle& sprite, SpriteBorder border);
    // The same picture on another texture of the same art (drawn at another raster scale).
    static SpriteHandle WithTexture(const SpriteHandle& sprite, TextureHandle texture);

    const TextureHandle& texture() const { return _texture; }
    const SpriteBorder& border() const { return _border; }
    bool isSliced() const { return !_border.IsZero(); }
    const Rect& region() const { return _region; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The natural size in world units.
    Vector2 size() const { return _region.size() / _pixelsPerUnit; }
    // The picture's extent in its own space (world units, origin at the pivot, y up).
    Rect localBounds() const {
        const Vector2 s = size();
        return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
    }
    // Texture coordinates of the region's corners; a placeholder shows whole on every region.
    Vector2 uvMin() const { return _texture->isPlaceholder() ? Vector2{0.0f, 0.0f} : _texture->ArtToUV(_region.min()); }
    Vector2 uvMax() const { return _texture->isPlaceholder() ? Vector2{1.0f, 1.0f} : _texture->ArtToUV(_region.max()); }

    Sprite(TextureHandle texture, Rect region, Vector2 pivot, float pixelsPerUnit);

private:
    TextureHandle _texture;
    Rect _region;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

}  // namespace engine
