/*
 * Draws one sprite by one of three routes, tried in order: nine slices, art made at exactly the
 * shown size, or a plain quad whose art may be rasterised again at another scale. The scene's
 * `_sprite` is left alone; `_sharp` and `_exact` hold substitutes for it. `_sharp` is matched to
 * its sprite through a weak handle, so SetSprite need not clear it. World bounds are worked out on
 * request and cached until something they depend on changes.
 */
#include "platform/render/SpriteRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/SharpArt.h"
#include "platform/render/SpriteSlices.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer, [](auto& type) {
    type.Base(TypeTag<Renderer>{});
    SpriteRenderer::DescribeFields(type);
});

// Needs a sprite, which callers check first. In the Sliced mode a negative size counts as its
// absolute value: size (-4, 2) with a centred pivot gives a rectangle from (-2, -1) that is 4 wide
// and 2 high.
Rect SpriteRenderer::UnflippedBounds() const {
    if (!Sliced()) return _sprite->localBounds();
    const Vector2 pivot = _sprite->pivot();
    const Vector2 s{std::fabs(size.x), std::fabs(size.y)};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::LocalBounds() const {
    Rect local = UnflippedBounds();
    // Mirroring about the pivot swaps the two edges: a span from -1 to 3 becomes -3 to 1, so the
    // new minimum is the old maximum negated and the width stays.
    if (flipX) local.x = -local.xMax();
    if (flipY) local.y = -local.yMax();
    return local;
}

Rect SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!_sprite) return {t->localToWorld().tx, t->localToWorld().ty, 0.0f, 0.0f};
    // The weak handle's owner cannot be reused while it is held, unlike a raw address.
    const bool sameSprite = !_boundsSprite.owner_before(_sprite) && !_sprite.owner_before(_boundsSprite) &&
                            !_boundsSprite.expired();
    // Everything LocalBounds reads is compared here, with the transform's version standing in for
    // its matrix. A new field that affects the rectangle must be both compared and stored, or
    // stale bounds are returned.
    if (!sameSprite || t->version() != _boundsVersion || flipX != _boundsFlipX || flipY != _boundsFlipY ||
        drawMode != _boundsMode || !(size == _boundsSize)) {
        _bounds = LocalBounds().Transformed(t->localToWorld());
        _boundsSprite = _sprite;
        _boundsVersion = t->version();
        _boundsFlipX = flipX;
        _boundsFlipY = flipY;
        _boundsMode = drawMode;
        _boundsSize = size;
    }
    return _bounds;
}

bool SpriteRenderer::GetWorldBounds(Rect& out) const {
    // A fully transparent sprite reports no bounds, just like a missing one, and `out` is left
    // untouched.
    if (!_sprite || color.a <= 0.0f) return false;
    out = bounds();
    return true;
}

const Sprite& SpriteRenderer::Shown(const DrawContext& context, const Matrix2D& m) {
    const bool forThisSprite =
        _sharp && !_sharpFor.owner_before(_sprite) && !_sprite.owner_before(_sharpFor) && !_sharpFor.expired();
    // The substitute was made from another sprite, so it would show the wrong picture.
    if (!forThisSprite) _sharp.reset();
    const Sprite& held = _sharp ? *_sharp : *_sprite;
    const Texture& texture = *held.texture();
    if (texture.isPlaceholder() || !SharpArt::MayRasterise(context.camera)) return held;
    // Pixels per sprite unit along the sprite's x axis, over art units per sprite unit.
    const float shown = std::sqrt(m.a * m.a + m.b * m.b) / _sprite->pixelsPerUnit();
    // With 200 pixels per world unit and 100 art units per world unit, `shown` is 2 pixels per art
    // unit. It is measured with the scene sprite's units, which the substitute shares. A result of
    // zero or less keeps the art now held.
    const float wanted = SharpArt::WantedScale(shown, texture.rasterScale());
    if (wanted <= 0.0f || !TextureCache::Get().Find(texture.path())) return held;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    // The scene's own texture already has the wanted scale, so the substitute is dropped instead
    // of loading anything.
    if (wanted == _sprite->texture()->rasterScale()) {
        _sharp.reset();
    } else {
        _sharp = Sprite::WithTexture(_sprite, TextureCache::Get().LoadAtScale(texture.path(), wanted));
        _sharpFor = _sprite;
        SharpArt::Held(*this);
    }
    SharpArt::Charge(start);
    // `held` and `texture` may refer into the substitute that was just dropped or replaced, so the
    // result is chosen afresh from the handles.
    return _sharp ? *_sharp : *_sprite;
}

// Returns false without having drawn anything, so that Draw can go on with the ordinary quad.
bool SpriteRenderer::DrawExact(DrawContext& context, const Matrix2D& m) {
    const Rect local = _sprite->localBounds();
    if (!ExactArt::Draws(context.batch) || !ExactArt::Upright(m, local.size())) {
        _exact.NotShown();
        return false;
    }
    // Unlike Shown, this leaves a substitute made for another sprite in place and merely passes
    // the scene's sprite instead.
    const bool sharpForThis =
        _sharp && !_sharpFor.owner_before(_sprite) && !_sprite.owner_before(_sharpFor) && !_sharpFor.expired();
    // Only the matrix diagonal is used, which relies on the Upright test above. A scale of 50
    // pixels per unit and a width of 2 units give 100 pixels.
    const Vector2 pixels{std::fabs(m.a) * local.width, std::fabs(m.d) * local.height};
    const Sprite* exact = _exact.Shown(_sprite, sharpForThis ? _sharp : _sprite, pixels, *this);
    if (!exact) return false;
    // The art's top-left corner (texture 0, 0) and bottom-right one, mirrored as the sprite is.
    const float left = flipX ? -local.xMin() : local.xMin(), right = flipX ? -local.xMax() : local.xMax();
    const float top = flipY ? -local.yMax() : local.yMax(), bottom = flipY ? -local.yMin() : local.yMin();
    Vector2 a = m.Apply({left, top}), b = m.Apply({right, bottom});
    const Texture& texture = *exact->texture();
    ExactArt::Snap(a, b, texture.pixelWidth(), texture.pixelHeight());
    const SDL_Color c = ToSDLColor(color);
    // The coordinates span the full texture and not uvMin to uvMax, so the exact texture has to
    // contain this picture alone.
    const SDL_Vertex quad[4] = {{{a.x, a.y}, c, {0.0f, 0.0f}},
                                {{b.x, a.y}, c, {1.0f, 0.0f}},
                                {{b.x, b.y}, c, {1.0f, 1.0f}},
                                {{a.x, b.y}, c, {0.0f, 1.0f}}};
    // The quad counts as opaque only if neither the art nor the tint lets anything through; a tint
    // alpha of 254 is enough to clear the flag.
    context.batch.AddQuad(exact->texture()->Get(), quad, texture.isOpaque() && c.a == 255);
    return true;
}

// A sprite must be set, since the routes below dereference it.
void SpriteRenderer::Draw(DrawContext& context) {
    const Matrix2D m = context.worldToPixels * transform()->localToWorld();
    // Cleared before a route is chosen, because shownSprite() reads it to tell which picture the
    // last draw used.
    _drewExact = false;
    if (Sliced()) {
        _exact.NotShown();
        DrawSliced(context, m);
        return;
    }
    if (DrawExact(context, m)) {
        _drewExact = true;
        return;
    }
    const Sprite& sprite = Shown(context, m);
    const Rect local = sprite.localBounds();
    // Mirroring about the pivot is mirroring the corners' positions.
    float x0 = local.xMin(), x1 = local.xMax(), y0 = local.yMin(), y1 = local.yMax();
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    // Art runs y down, the world y up: the region's top edge (uv min y) is the sprite's top.
    const Vector2 uv0 = sprite.uvMin();
    const Vector2 uv1 = sprite.uvMax();
    const SDL_Color c = ToSDLColor(color);
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = m.Apply({x, y});
        return SDL_Vertex{{p.x, p.y}, c, {u, v}};
    };
    // Corners go top-left, top-right, bottom-right, bottom-left of the art. A flip has moved only
    // the positions, so the texture coordinates stay with their corners and the picture comes out
    // mirrored.
    const SDL_Vertex quad[4] = {corner(x0, y1, uv0.x, uv0.y), corner(x1, y1, uv1.x, uv0.y),
                                corner(x1, y0, uv1.x, uv1.y), corner(x0, y0, uv0.x, uv1.y)};
    SDL_Texture* texture = sprite.texture()->Get();
    context.batch.AddQuad(texture, quad, sprite.texture()->isOpaque() && c.a == 255);
}

void SpriteRenderer::DrawSliced(DrawContext& context, const Matrix2D& m) {
    const Sprite& sprite = *_sprite;
    // The grid is built unflipped and mirrored later in the mapping, because Append skips slices
    // whose grid lines do not increase, and a mirrored grid would lose them all. At 100 art units
    // per world unit a border of 20 is 0.2 units wide.
    const SpriteSlices slices = SpriteSlices::Make(sprite, UnflippedBounds(), 1.0f / sprite.pixelsPerUnit());
    const SDL_Color c = ToSDLColor(color);
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // Append adds to what the vectors hold, so last frame's slices must go first; clearing keeps
    // the memory for reuse.
    _sliceVertices.clear();
    _sliceIndices.clear();
    slices.Append(_sliceVertices, _sliceIndices, c, [&](Vector2 p) { return m.Apply({p.x * sx, p.y * sy}); });
    context.batch.AddTriangles(sprite.texture()->Get(), _sliceVertices.data(), static_cast<int>(_sliceVertices.size()),
                               _sliceIndices.data(), static_cast<int>(_sliceIndices.size()),
                               sprite.texture()->isOpaque() && c.a == 255);
}

}  // namespace engine
