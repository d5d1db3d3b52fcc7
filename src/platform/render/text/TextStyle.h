#pragma once
// TextStyle: how a text is set — size, face style, locale, alignment in its box, wrapping, line
// spacing and best fit. Sizes are in layout units (pixels of the art for world text, canvas units
// for the interface); the layout turns them into pixels with its raster scale.

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/render/text/FontFace.h"

namespace engine {

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
ENGINE_ENUM_NAMES(HorizontalAlignment, {HorizontalAlignment::Left, "Left"}, {HorizontalAlignment::Center, "Center"},
                  {HorizontalAlignment::Right, "Right"})

enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };
ENGINE_ENUM_NAMES(VerticalAlignment, {VerticalAlignment::Top, "Top"}, {VerticalAlignment::Middle, "Middle"},
                  {VerticalAlignment::Bottom, "Bottom"})

// 0 for left and top, 0.5 for the centre, 1 for right and bottom.
inline float AlignmentFraction(HorizontalAlignment a) { return static_cast<float>(static_cast<int>(a)) * 0.5f; }
inline float AlignmentFraction(VerticalAlignment a) { return static_cast<float>(static_cast<int>(a)) * 0.5f; }

struct TextStyle {
    float fontSize = 32.0f;  // units per em
    FontStyle fontStyle = FontStyle::Regular;
    std::string locale;  // "" = the font catalogue's
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    // The box the text is aligned in; 0 on an axis = as large as the text there.
    Vector2 boxSize{};
    // Lines break at the box's width (when it has one) at spaces and between CJK characters; a
    // word longer than the box is broken where it must.
    bool wrap = true;
    float lineSpacing = 1.0f;  // times the line height
    // Shrinks the size, down to minFontSize, until the text fits the box without broken words.
    bool bestFit = false;
    float minFontSize = 8.0f;
};

}  // namespace engine
