#pragma once
// Reading lists of identifiers from JSON arrays. Includes the JSON library: include it only where
// JSON is parsed.

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/utils/EnumExtensions.h"

namespace kelvaro::JSONNodeExtensions {

// Each element's text converted as by ToEnum, in array order; the first element that fails (or
// a value that is not an array) fails the whole call.
template <engine::NamedEnum T>
std::vector<T> ParseToEnumList(const nlohmann::json& data) {
    if (!data.is_array()) throw std::invalid_argument("expected a list of names");
    std::vector<T> out;
    out.reserve(data.size());
    for (const auto& element : data) {
        const std::string text = element.is_string() ? element.get<std::string>() : element.dump();
        out.push_back(EnumExtensions::ToEnum<T>(text));
    }
    return out;
}

}  // namespace kelvaro::JSONNodeExtensions
