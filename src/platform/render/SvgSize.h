#pragma once
// Reads the size of an SVG document from its root element without drawing it: the width and
// height attributes, or the view box where they are missing or relative. Sizes a document anew
// for drawing it at an exact number of pixels.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace engine {

// The size in art units (CSS pixels at 96 per inch), or nothing if `text` has no <svg> root
// with a usable size.
std::optional<Vector2> ReadSvgSize(std::string_view text);

// The document with its root sized to exactly `width` x `height` pixels and its drawing stretched
// to fill them (the view box, or the art's own size where it has none, no longer keeps its
// proportions), so that a rasteriser draws it at exactly that size; nothing if it has no <svg>
// root with a usable size.
std::optional<std::string> SvgSizedTo(std::string_view text, int width, int height);

}  // namespace engine
