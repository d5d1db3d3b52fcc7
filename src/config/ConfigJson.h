#pragma once
// Reading the fields of configuration records, with errors that name the field. Includes the JSON
// library: for the configuration's .cpp files only.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/utils/EnumExtensions.h"

namespace kelvaro::ConfigJson {

inline const nlohmann::json& Require(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) throw std::invalid_argument("the entry is not an object");
    const auto it = data.find(key);
    if (it == data.end()) throw std::invalid_argument(std::string("\"") + key + "\" is missing");
    return *it;
}

inline std::string RequireText(const nlohmann::json& data, const char* key) {
    const nlohmann::json& value = Require(data, key);
    if (!value.is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

template <engine::NamedEnum T>
T RequireEnum(const nlohmann::json& data, const char* key) {
    const std::string text = RequireText(data, key);
    try {
        return EnumExtensions::ToEnum<T>(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(std::string("\"") + key + "\": '" + text + "' is not a known name");
    }
}

}  // namespace kelvaro::ConfigJson
