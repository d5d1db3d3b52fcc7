#pragma once
// Reads the size of an SVG document from its root element without drawing it: the width and
// height attributes, or the view box where they are missing or relative.

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace engine {

// The size in art units (CSS pixels at 96 per inch), or nothing if `text` has no <svg> root
// with a usable size.
std::optional<Vector2> ReadSvgSize(std::string_view text);

}  // namespace engine
