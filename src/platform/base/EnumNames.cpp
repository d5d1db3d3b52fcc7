/*
 * Parses a whole text as a decimal number for the enumeration lookups.
 */
#include "platform/base/EnumNames.h"

#include <charconv>

namespace engine::enum_detail {

std::optional<long long> ParseNumber(std::string_view text) {
    long long number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading minus but no plus, so that is skipped.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc{} || ptr != last || first == last) return std::nullopt;
    return number;
}

}  // namespace engine::enum_detail
