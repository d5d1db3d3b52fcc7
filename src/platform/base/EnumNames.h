#pragma once
// One name table per enumeration, used by the scene loader, configuration parsing and log lines.
//
// Declare a table next to the enumeration with ENGINE_ENUM_NAMES (namespace scope) or
// ENGINE_NESTED_ENUM_NAMES (inside the class that declares a nested enumeration); the table is
// found by argument-dependent lookup, so it works for enumerations of any namespace. Code that
// only reads or writes named enumerations includes NamedEnum.h.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/NamedEnum.h"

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

namespace enum_detail {
// A decimal number with an optional '+', the whole text and nothing else; nothing otherwise.
std::optional<long long> ParseNumber(std::string_view text);
}  // namespace enum_detail

template <NamedEnum E>
std::span<const std::pair<E, std::string_view>> EnumEntries() {
    return EnumNameTable(E{});
}

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumEntries<E>()) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumEntries<E>()) {
        if (n == name) return v;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromNameOrNumber(std::string_view text) {
    if (auto byName = EnumFromName<E>(text)) return byName;
    const std::optional<long long> number = enum_detail::ParseNumber(text);
    if (!number) return std::nullopt;
    for (const auto& [v, n] : EnumEntries<E>()) {
        if (static_cast<long long>(static_cast<std::underlying_type_t<E>>(v)) == *number) return v;
    }
    return std::nullopt;
}

}  // namespace engine
