#pragma once
// What code that reads or writes named enumerations needs: the concept of an enumeration with a
// name table and the declarations of the helpers over it (EnumNames.h, with the tables' macros).
//
// The helpers' definitions sit in EnumNames.h, which the header of every table includes for its
// macro; so wherever an enumeration is named, they are seen. The log, the events and the field
// readers include only this header, and a change to the helpers rebuilds only the sources that
// see a table.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNameTable(e); };

// Every value with its name, in the table's order.
template <NamedEnum E>
std::span<const std::pair<E, std::string_view>> EnumEntries();

// The name of a value; a value without a name gives its number as text.
template <NamedEnum E>
std::string EnumName(E value);

// The value whose name is exactly `name` (case-sensitive).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name);

// A name, or a decimal number that is the value of one of the enumeration's names.
template <NamedEnum E>
std::optional<E> EnumFromNameOrNumber(std::string_view text);

}  // namespace engine
