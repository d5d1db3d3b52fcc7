#pragma once
// The names of the game's scenes. Mission scenes are further main scenes named by the configuration.

namespace kelvaro::SceneNames {

inline constexpr const char* Init = "01_Init";
inline constexpr const char* PERSISTENT_UI = "02_PersistentUI";
inline constexpr const char* QuorvaneIntro = "03_QuorvaneIntro";
inline constexpr const char* Home = "04_Home";
inline constexpr const char* STATION = "Station";
inline constexpr const char* CHASE_ON_FOOT = "ChaseOnFoot";
inline constexpr const char* CAR_CHASE = "CarChase";
inline constexpr const char* SPOT_THE_BURGLAR = "SpotTheBurglar";
inline constexpr const char* WANTED = "Wanted";
inline constexpr const char* PATROL = "Patrol";
// A settings scene name; the settings are a screen and no part of the game loads a scene of it.
inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* TUTORIAL_STATION = "TutorialStation";
inline constexpr const char* TUTORIAL_PATROL = "TutorialPatrol";

}  // namespace kelvaro::SceneNames
