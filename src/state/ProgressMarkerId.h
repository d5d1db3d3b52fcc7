#pragma once
// The texts of the progress markers kept in UserState::progressMarker.

namespace kelvaro::ProgressMarkerId {

inline constexpr const char* HOME_SCREEN_VISITED = "prhmvst";
inline constexpr const char* STATION_TUTORIAL_FINISHED = "tuts0f";
inline constexpr const char* ZOOM_OUT_TUTORIAL_FINISHED = "tutz0f";
inline constexpr const char* TUTORIAL_MISSION_HOUSE_BUTTON = "tutm0h";

}  // namespace kelvaro::ProgressMarkerId
