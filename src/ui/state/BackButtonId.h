#pragma once
// The ids under which screens, popups and scenes push their back-button actions on UIState.

#include <cstdint>
#include <string>

namespace kelvaro::BackButtonId {

inline constexpr const char* HOME = "home";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* TEAM = "team";
inline constexpr const char* COLLECTIONS = "collections";
inline constexpr const char* RATE_US = "RateUs";
inline constexpr const char* HOUSE = "house";
inline constexpr const char* STATION = "station";
inline constexpr const char* CHASE_ON_FOOT = "ChaseOnFoot";
inline constexpr const char* SPOT_THE_BURGLAR = "SpotTheBurglar";
inline constexpr const char* WANTED = "wanted";
inline constexpr const char* MISSION_PREFIX = "mission_";

// A patrol's id: the prefix followed by the engine's frame counter when it registered.
inline std::string Mission(std::int64_t frameCount) { return MISSION_PREFIX + std::to_string(frameCount); }

}  // namespace kelvaro::BackButtonId
