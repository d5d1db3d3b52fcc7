/*
 * Keeps a cached text layout and draws it through the element's matrices. Drawing, measuring and
 * layout() each call Refresh first, which rebuilds the cache when the text is marked dirty or the
 * fonts, box size or canvas scale differ from the last build.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text, [](auto& type) {
    type.Base(TypeTag<Graphic>{});
    Text::DescribeFields(type);
});

void Text::Refresh() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const unsigned fontVersion = FontCatalogue::Get().version();
    const Vector2 box{std::max(0.0f, rt->rect().width), std::max(0.0f, rt->rect().height)};
    const float scale = rt->canvasScale();
    if (!_dirty && fontVersion == _fontVersion && box == _builtBox && scale == _builtScale) return;
    // The inputs are recorded before the empty-text exit, so empty text also counts as built and
    // is not redone on each call.
    _dirty = false;
    _fontVersion = fontVersion;
    _builtBox = box;
    _builtScale = scale;
    if (_text.empty()) {
        _layout = nullptr;
        return;
    }
    const TextStyle style = StyleFor(box, "Text", gameObject());
    _layout = TextLayout::Create(_text, style, scale > 0.0f ? scale : 1.0f);
}

const TextLayout* Text::layout() const {
    Refresh();
    return _layout.get();
}

void Text::Append(DrawBatch& batch, float alpha) {
    Refresh();
    if (!_layout || !_layout->texture()) return;
    Color c = FinalColor();
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    _layout->Draw(batch, BoxToPixels(), c);
}

Matrix2D Text::BoxToPixels() const {
    // The layout's box runs y down from its top-left corner; the element's rect runs y up.
    const Rect r = rectTransform()->rect();
    // Flips y and moves the origin to the top-left: with r.x = -50 and yMax = 20, box point (10,
    // 5) lands at (-40, 15).
    const Matrix2D boxToLocal{1.0f, 0.0f, 0.0f, -1.0f, r.x, r.yMax()};
    return rectTransform()->localToPixels() * boxToLocal;
}

// On false, `bounds` is left untouched. The result covers the laid-out text block, not the whole
// element, as the axis-aligned pixel bounds of its transformed rectangle.
bool Text::GetPixelBounds(Rect& bounds) const {
    Refresh();
    if (!_layout || !_layout->texture() || !IsVisible()) return false;
    bounds = _layout->blockRect().Transformed(BoxToPixels());
    return true;
}

}  // namespace engine
