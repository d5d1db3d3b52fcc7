#pragma once
// Every event key carries its payload type at compile time: nothing (void), a text, a list of
// screen ids… A program declares it once per key, at namespace scope outside its own namespace:
//     ENGINE_EVENT(kelvaro::EventId::ROOM_HIGHLIGHT, std::string)
//     ENGINE_EVENT(kelvaro::EventId::HO_ITEM_FOUND, void)
// Dispatching, listening or binding a command with another type does not compile, and neither
// does a key that was never declared.

#include <type_traits>

namespace engine {

template <auto Key>
struct EventPayload;  // declared for each key by ENGINE_EVENT; there is no default

template <auto Key>
using PayloadOf = typename EventPayload<Key>::Type;

template <auto Key>
inline constexpr bool HasPayload = !std::is_void_v<PayloadOf<Key>>;

}  // namespace engine

#define ENGINE_EVENT(KEY, ...)               \
    template <>                              \
    struct engine::EventPayload<KEY> {       \
        using Type = __VA_ARGS__;            \
    };
