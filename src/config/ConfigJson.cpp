/*
 * Fetches required fields from JSON records, with RequireText() building on Require() so that the
 * checks for object and presence come before the one for type.
 */
#include "config/ConfigJson.h"

#include <nlohmann/json.hpp>

namespace kelvaro::ConfigJson {

const nlohmann::json& Require(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) throw std::invalid_argument("the entry is not an object");
    const auto it = data.find(key);
    if (it == data.end()) throw std::invalid_argument(std::string("\"") + key + "\" is missing");
    // The reference points into data, so it is valid only while data lives.
    return *it;
}

std::string RequireText(const nlohmann::json& data, const char* key) {
    const nlohmann::json& value = Require(data, key);
    if (!value.is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

}  // namespace kelvaro::ConfigJson
