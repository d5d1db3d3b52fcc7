#pragma once
// Scene tags the game looks for.

namespace kelvaro::TagId {

// Marks the rooms of the station.
inline constexpr const char* ROOM = "Room";

}  // namespace kelvaro::TagId
