/*
 * Keeps a text layout up to date for an object in the world and draws it through the object's
 * transform. Layout, bounds and Draw call Refresh first, which remakes the layout only if the
 * properties, the fonts or the raster scale have changed. BoxToLocal then places the layout's box
 * around the object, and it reads the current layout, so it must come after Refresh.
 */
#include "platform/render/text/TextRenderer.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextRenderer, [](auto& type) {
    type.Base(TypeTag<Renderer>{});
    TextRenderer::DescribeFields(type);
});

void TextRenderer::SetBoxSize(Vector2 size) { Change(_boxSize, size); }
void TextRenderer::SetPixelsPerUnit(float pixelsPerUnit) { Change(_pixelsPerUnit, pixelsPerUnit); }

void TextRenderer::Refresh() const {
    const unsigned fontVersion = FontCatalogue::Get().version();
    if (!_dirty && fontVersion == _fontVersion && Screen::version() == _screenVersion) return;
    const float pixelsPerUnit = ValidNumber("TextRenderer", gameObject(), "pixelsPerUnit", _pixelsPerUnit, DEFAULT_PIXELS_PER_UNIT);
    const float scale = TextureCache::Get().RasterScaleFor(pixelsPerUnit);
    _screenVersion = Screen::version();
    // A screen change that leaves the raster scale as it was needs no new layout; the version
    // stored above lets the next call return early.
    if (!_dirty && fontVersion == _fontVersion && scale == _rasterScale) return;
    _dirty = false;
    _fontVersion = fontVersion;
    _rasterScale = scale;
    if (_text.empty()) {
        _layout = nullptr;
        return;
    }
    // World units become layout units: a box 2 wide at 100 pixels per unit is 200. Negative sizes
    // become 0, meaning no box on that axis.
    const Vector2 box{std::max(0.0f, _boxSize.x) * pixelsPerUnit, std::max(0.0f, _boxSize.y) * pixelsPerUnit};
    const TextStyle style = StyleFor(box, "TextRenderer", gameObject());
    _layout = TextLayout::Create(_text, style, scale);
}

const TextLayout* TextRenderer::layout() const {
    Refresh();
    return _layout.get();
}

Matrix2D TextRenderer::BoxToLocal() const {
    // Uses the same fallback as Refresh, so placement and layout agree, but without repeating the
    // warning.
    const float ppu = _pixelsPerUnit > 0.0f && std::isfinite(_pixelsPerUnit) ? _pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT;
    const Vector2 box = _layout ? _layout->boxSize() : Vector2{};
    const float ax = _boxSize.x > 0.0f ? 0.5f : AlignmentFraction(_alignment);
    const float ay = _boxSize.y > 0.0f ? 0.5f : AlignmentFraction(_verticalAlignment);
    // Scales to world units, flips y and shifts the anchor to the origin. A 200 by 100 box at 100
    // per unit, centred, has its top-left corner at (-1, 0.5) and its bottom-right at (1, -0.5).
    return {1.0f / ppu, 0.0f, 0.0f, -1.0f / ppu, -ax * box.x / ppu, ay * box.y / ppu};
}

Rect TextRenderer::bounds() const {
    Refresh();
    const Matrix2D& world = transform()->localToWorld();
    if (!_layout) return {world.tx, world.ty, 0.0f, 0.0f};
    const Rect block = _layout->blockRect();
    const Matrix2D m = BoxToLocal();
    // The y flip means the block's min corner is not the local minimum, so start from a single
    // point and let Encapsulate sort out the extents.
    Rect local = Rect::FromMinMax(m.Apply(block.min()), m.Apply(block.min()));
    local.Encapsulate(m.Apply(block.max()));
    return local.Transformed(world);
}

bool TextRenderer::GetWorldBounds(Rect& out) const {
    if (!(color.a > 0.0f)) return false;
    Refresh();
    if (!_layout || !_layout->texture()) return false;
    out = bounds();
    return true;
}

void TextRenderer::Draw(DrawContext& context) {
    Refresh();
    if (!_layout) return;
    // Applied right to left: box to local, local to world, world to pixels.
    _layout->Draw(context.batch, context.worldToPixels * transform()->localToWorld() * BoxToLocal(), color);
}

}  // namespace engine
