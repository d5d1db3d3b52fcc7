/*
 * Turns an element's rectangle, sprite and fill settings into triangles in pixels and hands them
 * to the batch. Append compares a key of the inputs with the one last built and calls Build only
 * when they differ; a mere colour change rewrites the vertex colours in place. Build takes the
 * sprite from ShownSprite, describes the drawn rectangle as a unit square in pixels, and lets
 * AddPoint map each fill shape through that square to positions and texture coordinates.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/SharpArt.h"
#include "platform/render/SpriteSlices.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image, [](auto& type) {
    type.Base(TypeTag<Graphic>{});
    Image::DescribeFields(type);
});

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (!sprite) {
        Log::Warning("[Image] {0}: SetNativeSize needs a sprite", gameObject()->Path());
        return;
    }
    // A 200 by 100 region at 50 pixels per unit gives 400 by 200 canvas units.
    rt->SetSizeDelta(sprite->region().size() * (REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit()));
}

// The two sides are separate vectors, so a turned element needs no case of its own.
void Image::AddPoint(Vector2 unit) {
    const Vector2 p = _unitOrigin + _unitX * unit.x + _unitY * unit.y;
    // Art runs y down: the top of the picture (unit y 1) is the region's first row.
    const float u = Lerp(_uv0.x, _uv1.x, unit.x);
    const float v = Lerp(_uv1.y, _uv0.y, unit.y);
    _vertices.push_back(SDL_Vertex{{p.x, p.y}, _vertexColor, {u, v}});
}

namespace {
// The point where a ray from the square's centre at `degrees` leaves the unit square (0..1).
Vector2 SquareEdge(float degrees) {
    const float r = degrees * DEG_TO_RAD;
    const float c = std::cos(r), s = std::sin(r);
    // Dividing by the larger component pushes the point out to the edge: 45 degrees gives (1, 1),
    // 270 gives (0.5, 0). Sine and cosine are not both near zero, so `m` cannot be either.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}
// fmod keeps the sign of its first argument, so -90 needs the added turn to become 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

// Chooses again only when the sprite, the layout stamp or the sliced state has changed; otherwise
// the last choice stands. `_shown` is empty while the sprite's own texture serves. The
// RectTransform must exist: Append returns early without one.
const SpriteHandle& Image::ShownSprite() {
    const RectTransform* rt = rectTransform();
    const bool sliced = type == Type::Sliced && sprite && sprite->isSliced();
    if (_shownFor == sprite && _shownStamp == rt->layoutStamp() && _shownSliced == sliced) {
        return _shown ? _shown : sprite;
    }
    // A new sprite drops the old replacement. A mere layout change keeps it, because its raster
    // scale is the `held` value the next choice is measured against.
    if (_shownFor != sprite) _shown.reset();
    _shownFor = sprite;
    _shownStamp = rt->layoutStamp();
    _shownSliced = sliced;
    if (!sprite || sprite->texture()->isPlaceholder()) return sprite;
    const float held = (_shown ? _shown : sprite)->texture()->rasterScale();
    float wanted = 0.0f;
    if (sliced) {
        // The corners keep the sprite's own size: the canvas's scale.
        const float scale =
            TextureCache::QuantizeScale(rt->canvasScale() * REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit());
        // A difference below a thousandth counts as none, and `wanted` stays 0, which keeps the
        // current texture.
        if (std::fabs(held - scale) >= 1e-3f * scale) wanted = scale;
    } else {
        // The pixels per art unit the picture covers on its canvas, stepped as SharpArt steps: a
        // picture drawn for its size on purpose (an item in a box), or one that pulses, keeps its own.
        const Matrix2D& m = rt->localToPixels();
        const Rect r = FittedRect();
        const Vector2 art = sprite->region().size();
        if (art.x > 0.0f && art.y > 0.0f) {
            // hypot measures each axis of the matrix by its length, so turning the element does
            // not change the result, and the denser axis decides. At 2 pixels per canvas unit, 50
            // art units across 100 canvas units give 4.
            wanted = SharpArt::WantedScale(std::max(std::hypot(m.a, m.b) * r.width / art.x,
                                                    std::hypot(m.c, m.d) * r.height / art.y),
                                           held);
        }
    }
    const TextureHandle& texture = sprite->texture();
    // Art the cache did not draw (text, cards) keeps its own picture.
    if (wanted > 0.0f && TextureCache::Get().Find(texture->path())) {
        // The sprite's own texture already has the wanted scale, so no replacement is kept.
        if (std::fabs(texture->rasterScale() - wanted) < 1e-3f * wanted) _shown.reset();
        else _shown = Sprite::WithTexture(sprite, TextureCache::Get().LoadAtScale(texture->path(), wanted));
    }
    return _shown ? _shown : sprite;
}

// `_shown` counts only when the built geometry samples it.
const SpriteHandle& Image::shownSprite() const {
    if (_drewExact && _exact.held()) return _exact.sprite();
    return _shown && _drawSprite == _shown.get() ? _shown : sprite;
}

Rect Image::FittedRect() const {
    const Rect r = rectTransform()->rect();
    if (!sprite || !preserveAspect) return r;
    const Vector2 size = sprite->region().size();
    // Written as a negated test so that a size that is not a number fails it too and leaves the
    // whole rectangle.
    if (!(size.x > 0.0f && size.y > 0.0f && r.width > 0.0f && r.height > 0.0f)) return r;
    // The smaller ratio wins: a 200 by 100 sprite in a 100 by 100 rectangle takes 0.5 and is drawn
    // 100 by 50 around the centre.
    const float scale = std::min(r.width / size.x, r.height / size.y);
    const Vector2 fitted = size * scale;
    const Vector2 c = r.center();
    return {c.x - fitted.x * 0.5f, c.y - fitted.y * 0.5f, fitted.x, fitted.y};
}

const Sprite* Image::ExactSprite(const DrawBatch& batch) {
    // Nine slices are not one picture at one scale.
    if (!sprite || (type == Type::Sliced && sprite->isSliced())) return nullptr;
    const Matrix2D& m = rectTransform()->localToPixels();
    const Rect r = FittedRect();
    if (!ExactArt::Draws(batch) || !ExactArt::Upright(m, r.size())) {
        _exact.NotShown();
        return nullptr;
    }
    return _exact.Shown(sprite, ShownSprite(), {std::fabs(m.a) * r.width, std::fabs(m.d) * r.height}, *this);
}

// Uses the element's whole rectangle; `preserveAspect` and the fill settings have no effect on
// slices.
void Image::BuildSliced() {
    const Rect r = rectTransform()->rect();
    const Sprite& shown = *_drawSprite;
    const SpriteSlices slices = SpriteSlices::Make(shown, r, REFERENCE_PIXELS_PER_UNIT / shown.pixelsPerUnit());
    const Matrix2D& toPixels = rectTransform()->localToPixels();
    slices.Append(_vertices, _indices, _vertexColor, [&](Vector2 p) { return toPixels.Apply(p); });
}

void Image::Build(const Sprite* exact) {
    _vertices.clear();
    _indices.clear();
    // A bare pointer into what `sprite` or `_shown` holds. The key covers the sprite, layout and
    // type that make ShownSprite choose again, so Build then renews it.
    _drawSprite = sprite ? ShownSprite().get() : nullptr;
    if (type == Type::Sliced && sprite && sprite->isSliced()) {
        BuildSliced();
        return;
    }
    const Rect r = FittedRect();
    const Matrix2D& toPixels = rectTransform()->localToPixels();
    _uv0 = {0.0f, 0.0f};
    _uv1 = {1.0f, 1.0f};
    if (sprite) {
        _uv0 = _drawSprite->uvMin();
        _uv1 = _drawSprite->uvMax();
    }
    Vector2 corner0 = toPixels.Apply(r.min()), corner1 = toPixels.Apply(r.max());
    if (exact) {
        ExactArt::Snap(corner0, corner1, exact->texture()->pixelWidth(), exact->texture()->pixelHeight());
        _unitOrigin = corner0;
        _unitX = {corner1.x - corner0.x, 0.0f};
        _unitY = {0.0f, corner1.y - corner0.y};
    } else {
        _unitOrigin = corner0;
        _unitX = toPixels.ApplyVector({r.width, 0.0f});
        _unitY = toPixels.ApplyVector({0.0f, r.height});
    }
    // An infinite amount or one that is not a number counts as 0; others are clamped, so 1.3 shows
    // the full picture.
    const float fill = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0.0f;
    // Takes the lower left and upper right corners in the unit square. AddPoint derives the
    // texture coordinates from the same points, so a partial bar shows a cut piece of the picture,
    // not the whole squeezed.
    const auto quad = [this](Vector2 a, Vector2 b) {
        const int base = static_cast<int>(_vertices.size());
        AddPoint({a.x, b.y});
        AddPoint({b.x, b.y});
        AddPoint({b.x, a.y});
        AddPoint({a.x, a.y});
        const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        _indices.insert(_indices.end(), idx, idx + 6);
    };
    // A full fill needs no fan, so the sweep further down stays below 360 degrees.
    if (type == Type::Simple || fill >= 1.0f) {
        quad({0.0f, 0.0f}, {1.0f, 1.0f});
        return;
    }
    if (fill <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == ORIGIN_RIGHT) quad({1.0f - fill, 0.0f}, {1.0f, 1.0f});
            else quad({0.0f, 0.0f}, {fill, 1.0f});
            return;
        case FillMethod::Vertical:
            if (fillOrigin == ORIGIN_TOP) quad({0.0f, 1.0f - fill}, {1.0f, 1.0f});
            else quad({0.0f, 0.0f}, {1.0f, fill});
            return;
        case FillMethod::Radial360: break;
    }
    // A fan around the centre over the part of the square's edge that the sweep covers.
    static constexpr float ORIGIN_ANGLE[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Angles run counterclockwise from the right, which puts the middle of the bottom at 270. The
    // clamp keeps an origin outside 0 to 3 from reading past the table.
    const float start = ORIGIN_ANGLE[std::clamp(fillOrigin, 0, 3)];
    const float sweep = fill * 360.0f;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    AddPoint({0.5f, 0.5f});
    AddPoint(SquareEdge(start));
    float corners[4];
    int count = 0;
    // Each corner of the square that the sweep passes needs a vertex, or the triangles would cut
    // it off. Clockwise from the top at fill 0.5 the sweep is 180: the corners at 45 and 315 lie
    // 45 and 135 along it and are kept, the other two lie at 315 and 225 and are not.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float along = Wrap360((corner - start) * direction);
        if (along > 0.0f && along < sweep) corners[count++] = along;
    }
    // At most four: an insertion sort (std::sort here trips a false array-bounds warning of GCC 12).
    for (int i = 1; i < count; ++i) {
        // The fan needs its points in sweep order. Counterclockwise from the bottom at fill 0.9
        // the corners are found as 135, 225, 315, 45 and become 45, 135, 225, 315.
        for (int j = i; j > 0 && corners[j] < corners[j - 1]; --j) std::swap(corners[j], corners[j - 1]);
    }
    for (int i = 0; i < count; ++i) AddPoint(SquareEdge(start + direction * corners[i]));
    AddPoint(SquareEdge(start + direction * sweep));
    // Vertex 0 is the centre; each pair of neighbours on the edge makes a triangle with it.
    for (int i = 1; i + 1 < static_cast<int>(_vertices.size()); ++i) {
        const int idx[3] = {0, i, i + 1};
        _indices.insert(_indices.end(), idx, idx + 3);
    }
}

void Image::Append(DrawBatch& batch, float alpha) {
    RectTransform* rt = rectTransform();
    // Cleared before the early returns, so that shownSprite names no exact picture for a call that
    // drew nothing.
    _drewExact = false;
    if (!rt) return;
    Color c = FinalColor();
    c.a *= alpha;
    const SDL_Color sdl = ToSDLColor(c);
    // Not drawn: its size on screen is not seen either.
    if (sdl.a == 0) return;
    const Sprite* exact = ExactSprite(batch);
    // Whether the exact picture is used belongs to the key, because its corners are snapped and
    // the geometry differs.
    const Key key{rt->layoutStamp(), sprite.get(), preserveAspect, type, fillMethod, fillOrigin, fillClockwise,
                  fillAmount, exact != nullptr};
    if (!_hasGeometry || !(key == _built)) {
        _built = key;
        _hasGeometry = true;
        _vertexColor = sdl;
        Build(exact);
    } else if (sdl.r != _vertexColor.r || sdl.g != _vertexColor.g || sdl.b != _vertexColor.b || sdl.a != _vertexColor.a) {
        _vertexColor = sdl;
        for (SDL_Vertex& v : _vertices) v.color = sdl;
    }
    if (_indices.empty()) return;
    _drewExact = exact != nullptr;
    const Sprite* drawn = !sprite ? nullptr : exact ? exact : _drawSprite;
    SDL_Texture* texture = drawn ? drawn->texture()->Get() : nullptr;
    // Opaque needs both a full alpha and an opaque texture; without a sprite the colour alone
    // decides.
    const bool opaque = sdl.a == 255 && (!drawn || drawn->texture()->isOpaque());
    batch.AddTriangles(texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()), opaque);
}

}  // namespace engine
