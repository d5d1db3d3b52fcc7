#pragma once
// Conversion of identifier names (as the configuration files write them) to values.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/NamedEnum.h"

namespace kelvaro::EnumExtensions {

// The value whose name is `enumString` (case-sensitive), or whose number it is written as.
// Anything else throws std::invalid_argument naming the text.
template <engine::NamedEnum T>
T ToEnum(std::string_view enumString) {
    if (auto value = engine::EnumFromNameOrNumber<T>(enumString)) return *value;
    throw std::invalid_argument("'" + std::string(enumString) + "' is not a value of this enumeration");
}

}  // namespace kelvaro::EnumExtensions
