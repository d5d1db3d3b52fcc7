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
#include "platform/render/text/TextStyle.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class TextRenderer : public Renderer, public OpacityTarget {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    Color color = Color::White();

    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    const std::string& text() const { return _text; }
    void SetText(const std::string& text);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    // "" = the font catalogue's locale.
    const std::string& locale() const { return _locale; }
    void SetLocale(const std::string& locale);
    HorizontalAlignment alignment() const { return _alignment; }
    void SetAlignment(HorizontalAlignment alignment);
    VerticalAlignment verticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    // World units; 0 on an axis = as large as the text.
    Vector2 boxSize() const { return _boxSize; }
    void SetBoxSize(Vector2 size);
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    // The smallest size best fit may shrink to.
    float minFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);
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
        type.Field("text", &TextRenderer::_text)
            .Field("fontSize", &TextRenderer::_fontSize)
            .Field("fontStyle", &TextRenderer::_fontStyle)
            .Field("color", &TextRenderer::color)
            .Field("alignment", &TextRenderer::_alignment)
            .Field("verticalAlignment", &TextRenderer::_verticalAlignment)
            .Field("boxSize", &TextRenderer::_boxSize)
            .Field("wrap", &TextRenderer::_wrap)
            .Field("lineSpacing", &TextRenderer::_lineSpacing)
            .Field("bestFit", &TextRenderer::_bestFit)
            .Field("minFontSize", &TextRenderer::_minFontSize)
            .Field("locale", &TextRenderer::_locale)
            .Field("pixelsPerUnit", &TextRenderer::_pixelsPerUnit)
            .Method("SetText", &TextRenderer::SetText);
    }

private:
    void Refresh() const;
    // Box units (art pixels, y down from the box's top-left) to the object's local space.
    Matrix2D BoxToLocal() const;
    float ValidNumber(const char* field, float value, float fallback) const;

    std::string _text;
    float _fontSize = 32.0f;
    FontStyle _fontStyle = FontStyle::Regular;
    std::string _locale;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    Vector2 _boxSize{};
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    bool _bestFit = false;
    float _minFontSize = 8.0f;
    float _pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    // What the layout was made for; any change makes it again on next use.
    mutable bool _dirty = true;
    mutable TextLayoutHandle _layout;
    mutable unsigned _fontVersion = 0;
    mutable unsigned _screenVersion = 0;
    mutable float _rasterScale = 0.0f;
};

}  // namespace engine
