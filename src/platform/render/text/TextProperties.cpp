/*
 * Holds the editable text style and turns it into the TextStyle a layout is made from. The setters
 * go through Change, which marks the block dirty only if the value differs, so setting the same
 * value again costs no new layout. StyleFor replaces unusable numbers in the style it returns and
 * leaves the stored fields as they are.
 */
#include "platform/render/text/TextProperties.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace engine {

void TextProperties::SetText(const std::string& text) { Change(_text, text); }
void TextProperties::SetFontSize(float size) { Change(_fontSize, size); }
void TextProperties::SetFontStyle(FontStyle style) { Change(_fontStyle, style); }
void TextProperties::SetLocale(const std::string& locale) { Change(_locale, locale); }
void TextProperties::SetAlignment(HorizontalAlignment alignment) { Change(_alignment, alignment); }
void TextProperties::SetVerticalAlignment(VerticalAlignment alignment) { Change(_verticalAlignment, alignment); }
void TextProperties::SetWrap(bool wrap) { Change(_wrap, wrap); }
void TextProperties::SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
void TextProperties::SetBestFit(bool bestFit) { Change(_bestFit, bestFit); }
void TextProperties::SetMinFontSize(float size) { Change(_minFontSize, size); }

TextStyle TextProperties::StyleFor(Vector2 boxSize, const char* tag, const GameObject* object) const {
    TextStyle style;
    style.fontSize = ValidNumber(tag, object, "fontSize", _fontSize, 32.0f);
    style.fontStyle = _fontStyle;
    style.locale = _locale;
    style.alignment = _alignment;
    style.verticalAlignment = _verticalAlignment;
    style.boxSize = boxSize;
    style.wrap = _wrap;
    style.lineSpacing = ValidNumber(tag, object, "lineSpacing", _lineSpacing, 1.0f);
    style.bestFit = _bestFit;
    // The minimum matters only to best fit, so a bad value gives no warning while best fit is off.
    style.minFontSize = _bestFit ? ValidNumber(tag, object, "minFontSize", _minFontSize, 1.0f) : _minFontSize;
    return style;
}

float TextProperties::ValidNumber(const char* tag, const GameObject* object, const char* field, float value,
                                  float fallback) {
    // NaN fails the first comparison; infinity passes it and is caught by isfinite.
    if (value > 0.0f && std::isfinite(value)) return value;
    Log::Warning("[{0}] {1}: {2} {3} is not above 0; using {4}", tag, object ? object->Path() : std::string("a text"),
                 field, value, fallback);
    return fallback;
}

}  // namespace engine
