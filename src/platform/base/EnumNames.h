#pragma once
// One name table per enumeration, used by the scene loader, configuration parsing and log lines.
//
// Declare a table next to the enumeration with ENGINE_ENUM_NAMES (namespace scope) or
// ENGINE_NESTED_ENUM_NAMES (inside the class that declares a nested enumeration); the table is
// found by argument-dependent lookup, so it works for enumerations of any namespace.

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#define ENGINE_ENUM_NAMES(E, ...)                                                                \
    [[maybe_unused]] inline std::span<const std::pair<E, std::string_view>> EnumNameTable(E) {   \
        static constexpr std::pair<E, std::string_view> table[] = {__VA_ARGS__};                 \
        return table;                                                                            \
    }

#define ENGINE_NESTED_ENUM_NAMES(E, ...)                                                         \
    [[maybe_unused]] friend std::span<const std::pair<E, std::string_view>> EnumNameTable(E) {   \
        static constexpr std::pair<E, std::string_view> table[] = {__VA_ARGS__};                 \
        return table;                                                                            \
    }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNameTable(e); };

template <NamedEnum E>
std::span<const std::pair<E, std::string_view>> EnumEntries() {
    return EnumNameTable(E{});
}

// The name of a value; a value without a name gives its number as text.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumEntries<E>()) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The value whose name is exactly `name` (case-sensitive).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumEntries<E>()) {
        if (n == name) return v;
    }
    return std::nullopt;
}

// A name, or a decimal number that is the value of one of the enumeration's names.
template <NamedEnum E>
std::optional<E> EnumFromNameOrNumber(std::string_view text) {
    if (auto byName = EnumFromName<E>(text)) return byName;
    long long number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc{} || ptr != last || first == last) return std::nullopt;
    for (const auto& [v, n] : EnumEntries<E>()) {
        if (static_cast<long long>(static_cast<std::underlying_type_t<E>>(v)) == number) return v;
    }
    return std::nullopt;
}

}  // namespace engine
