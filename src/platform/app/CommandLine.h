#pragma once
// The program's command line: what it asks for, and what was wrong with it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/RendererChoice.h"

namespace engine {

struct AppInfo;

struct CommandLine {
    // How a parsed command line ends when it is not run: the usage was asked for, or it has
    // errors. Both print the usage; the exit codes follow the usual conventions.
    static constexpr int EXIT_USAGE_ERROR = 2;

    bool help = false;                   // --help: print the usage and exit 0
    bool headless = false;
    bool fullscreen = false;
    std::optional<std::int64_t> frames;  // run this many frames, then quit with 0
    std::optional<std::uint32_t> seed;   // seeds every random generator
    std::string dataDir;                 // where the preference store lives ("" = the user data folder)
    int width = 1280;                    // --size WxH: the window (points) or headless image (pixels)
    int height = 720;
    std::string language;                // --lang CODE: stands in for the system language
    std::string script;                  // --script FILE: drive the game from a script
    std::string scene;                   // --scene NAME: the first scene ("" = the program's own)
    std::optional<float> monkey;         // --monkey SECONDS: touch at random for that long, then quit
    std::optional<std::array<float, 4>> safeArea;  // --safe-area L,T,R,B: simulated insets in window points
    std::optional<RendererMode> renderer;  // --renderer MODE: what draws the window (unset = auto)
    std::vector<std::string> errors;     // one line per argument that could not be used

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage(const AppInfo& app);
};

}  // namespace engine
