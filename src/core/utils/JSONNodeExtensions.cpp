#include "core/utils/JSONNodeExtensions.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kelvaro::JSONNodeExtensions {

std::size_t ListSize(const nlohmann::json& data) {
    if (!data.is_array()) throw std::invalid_argument("expected a list of names");
    return data.size();
}

// A number 3 comes out as "3", which ToEnum reads as a number, so lists may mix names and numbers.
std::string ElementText(const nlohmann::json& data, std::size_t index) {
    const nlohmann::json& element = data[index];
    return element.is_string() ? element.get<std::string>() : element.dump();
}

}  // namespace kelvaro::JSONNodeExtensions
