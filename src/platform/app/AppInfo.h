#pragma once
// What the engine needs to know of the program it runs: the game hands these over at start, so
// that nothing of the game is written into the engine.

#include <string>

namespace engine {

struct AppInfo {
    std::string name = "Engine";          // the first log line and the usage text
    std::string executable = "engine";    // the program's file name, for the usage text
    std::string organisation = "Engine";  // with `name`, where the platform keeps user data
    std::string version = "0.0.0";
    std::string windowTitle = "Engine";
    std::string firstScene;               // opened when --scene names none
    std::string summary;                  // one line under the usage text: what the program is
    std::string rendererVariable;         // the environment variable that stands in for --renderer ("" = none)
};

}  // namespace engine
