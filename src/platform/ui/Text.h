#pragma once
// Text: a text element, set by the text layer inside the element's rectangle (aligned, wrapped at
// its width, shrunk to fit with best fit) with fallback faces for every script. Sizes are in
// canvas units; the text is rasterised for the canvas's scale, once, and again only when the
// text, its style, the rectangle's size, the fonts or the screen's scale change.

#include <string>

#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextProperties.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text final : public Graphic, public TextProperties {
public:
    // The layout drawn now, made if anything changed; null without text.
    const TextLayout* layout() const;

    void Append(DrawBatch& batch, float alpha) override;
    // The block of lines, which may run past the element's rectangle.
    bool GetPixelBounds(Rect& bounds) const override;

    // Fields: "text", "fontSize", "fontStyle", "alignment", "verticalAlignment", "wrap",
    // "lineSpacing", "bestFit", "minFontSize", "locale", plus the graphic's "color" and
    // "raycastTarget"; scene events may call "SetText".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeTextFields<Text>(type);
    }

private:
    void Refresh() const;
    Matrix2D BoxToPixels() const;

    mutable TextLayoutHandle _layout;
    mutable unsigned _fontVersion = 0;
    mutable Vector2 _builtBox{-1.0f, -1.0f};
    mutable float _builtScale = 0.0f;
};

}  // namespace engine
