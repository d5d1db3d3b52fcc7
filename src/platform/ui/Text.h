#pragma once
// Text: a text element, set by the text layer inside the element's rectangle (aligned, wrapped at
// its width, shrunk to fit with best fit) with fallback faces for every script. Sizes are in
// canvas units; the text is rasterised for the canvas's scale, once, and again only when the
// text, its style, the rectangle's size, the fonts or the screen's scale change.

#include <string>

#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
public:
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
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    float minFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);

    // The layout drawn now, made if anything changed; null without text.
    const TextLayout* layout() const;

    void Append(DrawBatch& batch, float alpha) override;

    // Fields: "text", "fontSize", "fontStyle", "alignment", "verticalAlignment", "wrap",
    // "lineSpacing", "bestFit", "minFontSize", "locale", plus the graphic's "color" and
    // "raycastTarget"; scene events may call "SetText".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("text", &Text::_text)
            .Field("fontSize", &Text::_fontSize)
            .Field("fontStyle", &Text::_fontStyle)
            .Field("alignment", &Text::_alignment)
            .Field("verticalAlignment", &Text::_verticalAlignment)
            .Field("wrap", &Text::_wrap)
            .Field("lineSpacing", &Text::_lineSpacing)
            .Field("bestFit", &Text::_bestFit)
            .Field("minFontSize", &Text::_minFontSize)
            .Field("locale", &Text::_locale)
            .Method("SetText", &Text::SetText);
    }

private:
    void Refresh() const;
    float ValidNumber(const char* field, float value, float fallback) const;

    std::string _text;
    float _fontSize = 32.0f;
    FontStyle _fontStyle = FontStyle::Regular;
    std::string _locale;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    bool _bestFit = false;
    float _minFontSize = 8.0f;

    mutable bool _dirty = true;
    mutable TextLayoutHandle _layout;
    mutable unsigned _fontVersion = 0;
    mutable Vector2 _builtBox{-1.0f, -1.0f};
    mutable float _builtScale = 0.0f;
};

}  // namespace engine
