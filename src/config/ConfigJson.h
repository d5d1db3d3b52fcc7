#pragma once
// Reading the fields of configuration records, with errors that name the field. Declares the JSON
// type only; the configuration's .cpp files include the JSON library themselves.

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/utils/EnumExtensions.h"

namespace kelvaro::ConfigJson {

// The member `key` of an object; throws std::invalid_argument when the entry is no object or lacks it.
const nlohmann::json& Require(const nlohmann::json& data, const char* key);

// The text of member `key`; throws std::invalid_argument as Require does, or when it is no text.
std::string RequireText(const nlohmann::json& data, const char* key);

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
