#pragma once
// The style of a text block, shared by world texts and interface texts: what it says, its size,
// face, language, alignment, wrapping and best fit. Every change marks the block for a new layout.

#include <string>

#include "platform/base/Math.h"
#include "platform/render/text/TextStyle.h"

namespace engine {

class GameObject;

class TextProperties {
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
    // The smallest size best fit may shrink to.
    float minFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);

protected:
    TextProperties() = default;
    ~TextProperties() = default;

    // The fields "text", "fontSize", "fontStyle", "alignment", "verticalAlignment", "wrap",
    // "lineSpacing", "bestFit", "minFontSize", "locale" and the method "SetText" of `Owner`.
    template <class Owner, class TypeBuilder>
    static void DescribeTextFields(TypeBuilder& type) {
        type.Field("text", &Owner::_text)
            .Field("fontSize", &Owner::_fontSize)
            .Field("fontStyle", &Owner::_fontStyle)
            .Field("alignment", &Owner::_alignment)
            .Field("verticalAlignment", &Owner::_verticalAlignment)
            .Field("wrap", &Owner::_wrap)
            .Field("lineSpacing", &Owner::_lineSpacing)
            .Field("bestFit", &Owner::_bestFit)
            .Field("minFontSize", &Owner::_minFontSize)
            .Field("locale", &Owner::_locale)
            .Method("SetText", &Owner::SetText);
    }

    // The layout style of these properties in a box of `boxSize` layout units; bad numbers fall back
    // to defaults with a warning tagged `tag` and naming `object`.
    TextStyle StyleFor(Vector2 boxSize, const char* tag, const GameObject* object) const;

    // `value` when it is a finite number above 0; otherwise a warning naming the object, and `fallback`.
    static float ValidNumber(const char* tag, const GameObject* object, const char* field, float value,
                             float fallback);

    template <class T>
    void Change(T& slot, const T& value) {
        if (slot == value) return;
        slot = value;
        _dirty = true;
    }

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

    // Any change makes the layout again on next use.
    mutable bool _dirty = true;
};

}  // namespace engine
