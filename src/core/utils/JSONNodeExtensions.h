#pragma once
// Reading lists of identifiers from JSON arrays. Declares the JSON type only: include the JSON
// library where JSON is parsed.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/utils/EnumExtensions.h"

namespace kelvaro::JSONNodeExtensions {

// The number of elements of an array; anything else throws std::invalid_argument.
std::size_t ListSize(const nlohmann::json& data);
// The element's text, or the element written as JSON when it is no text.
std::string ElementText(const nlohmann::json& data, std::size_t index);

// Each element's text converted as by ToEnum, in array order; the first element that fails (or
// a value that is not an array) fails the whole call.
template <engine::NamedEnum T>
std::vector<T> ParseToEnumList(const nlohmann::json& data) {
    const std::size_t size = ListSize(data);
    std::vector<T> out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) out.push_back(EnumExtensions::ToEnum<T>(ElementText(data, i)));
    return out;
}

}  // namespace kelvaro::JSONNodeExtensions
