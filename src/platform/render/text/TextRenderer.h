#pragma once
// TextRenderer: text in the world, drawn in the render pass like a sprite (sorting layer and
// order), tinted by `color`. Sizes are in art pixels at `pixelsPerUnit` per world unit, as for
// sprites; the text is rasterised once for the screen's resolution and again only when its text,
// style, the fonts or the resolution change.
//
// With a box (in world units) the box is centred on the object and the text is aligned inside it;
// on an axis without one the alignment anchors the text at the object (left alignment starts
// there, right alignment ends there, top alignment hangs below it). By default the text is
// centred on the object both ways.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextProperties.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class TextRenderer : public Renderer, public OpacityTarget, public TextProperties {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    Color color = Color::White();

    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    // World units; 0 on an axis = as large as the text.
    Vector2 boxSize() const { return _boxSize; }
    void SetBoxSize(Vector2 size);
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);

    // The layout drawn now, made if anything changed; null without text.
    const TextLayout* layout() const;
    // The text's rectangle in the world (its lines, not the whole box).
    Rect bounds() const;

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

    // The fields scene documents set, besides the sorting ones: "text", "fontSize", "fontStyle"
    // ("Regular", "Bold"), "color", "alignment" ("Left", "Center", "Right"), "verticalAlignment"
    // ("Top", "Middle", "Bottom"), "boxSize", "wrap", "lineSpacing", "bestFit", "minFontSize",
    // "locale", "pixelsPerUnit"; scene events may call "SetText".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeTextFields<TextRenderer>(type);
        type.Field("color", &TextRenderer::color)
            .Field("boxSize", &TextRenderer::_boxSize)
            .Field("pixelsPerUnit", &TextRenderer::_pixelsPerUnit);
    }

private:
    void Refresh() const;
    // Box units (art pixels, y down from the box's top-left) to the object's local space.
    Matrix2D BoxToLocal() const;

    Vector2 _boxSize{};
    float _pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    // What the layout was made for; any change makes it again on next use.
    mutable TextLayoutHandle _layout;
    mutable unsigned _fontVersion = 0;
    mutable unsigned _screenVersion = 0;
    mutable float _rasterScale = 0.0f;
};

}  // namespace engine
