#pragma once
// What the context's dispatcher sends: an event key (an enumeration value, compared by its type
// and its value) and the payload its key declares (platform/framework/EventPayload.h).

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/base/NamedEnum.h"

namespace engine {

class EventKey {
public:
    template <class E>
        requires std::is_enum_v<E>
    EventKey(E value)
        : _type(typeid(E)),
          _value(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value))),
          _describe(&Describe<E>) {}

    // Two enumerations with equal numbers are still different keys.
    bool operator==(const EventKey& other) const { return _type == other._type && _value == other._value; }

    template <class E>
        requires std::is_enum_v<E>
    bool Is(E value) const {
        return *this == EventKey(value);
    }

    std::int64_t value() const { return _value; }
    std::size_t Hash() const { return std::hash<std::type_index>()(_type) * 31u + std::hash<std::int64_t>()(_value); }
    // The value's name when its enumeration has a name table, its number otherwise.
    std::string ToString() const { return _describe(_value); }

private:
    template <class E>
    static std::string Describe(std::int64_t value) {
        if constexpr (NamedEnum<E>) {
            return EnumName(static_cast<E>(value));
        } else {
            return std::to_string(value);
        }
    }

    std::type_index _type;
    std::int64_t _value;
    std::string (*_describe)(std::int64_t);
};

struct EventKeyHash {
    std::size_t operator()(const EventKey& key) const { return key.Hash(); }
};

// One dispatch as the framework carries it; game code sees only typed payloads.
struct Event {
    EventKey key;
    std::any data;  // empty for events without a payload; else the key's declared payload type
};

}  // namespace engine
