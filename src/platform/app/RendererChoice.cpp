/*
 * Settles which renderer to use from an option and an environment value, and offers two hints
 * about the machine: whether an OpenGL renderer string names a processor driver, and whether a
 * graphics card may be present. The functions keep no state and log nothing; an unusable value
 * comes back as text in the choice.
 */
#include "platform/app/RendererChoice.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    // The size check above keeps this bound meaningful; an empty part matches at once.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < part.size() && std::tolower(static_cast<unsigned char>(text[i + j])) ==
                                      std::tolower(static_cast<unsigned char>(part[j]))) {
            ++j;
        }
        if (j == part.size()) return true;
    }
    return false;
}

}  // namespace

std::optional<RendererMode> ParseRendererMode(std::string_view text) {
    // The match is exact, so "Software" with a capital is refused.
    if (text == "auto") return RendererMode::Auto;
    if (text == "software") return RendererMode::Software;
    if (text == "accelerated") return RendererMode::Accelerated;
    return std::nullopt;
}

const char* RendererModeName(RendererMode mode) {
    switch (mode) {
        case RendererMode::Software: return "software";
        case RendererMode::Accelerated: return "accelerated";
        case RendererMode::Auto: break;
    }
    return "auto";
}

RendererChoice ChooseRendererMode(std::optional<RendererMode> option, std::string_view variableName,
                                  const char* variableValue) {
    // An option of auto also counts as given and hides the variable.
    if (option) return {*option, {}};
    if (!variableValue || !*variableValue) return {};
    if (const auto mode = ParseRendererMode(variableValue)) return {*mode, {}};
    // A value such as "fast" does not stop the program: the mode falls back to auto and the
    // problem names the variable and its value.
    return {RendererMode::Auto, std::string(variableName) + "=" + variableValue +
                                    " is not software, accelerated or auto; choosing the renderer by itself"};
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    // OpenGL drivers that rasterise on the processor, on the desktop systems the game runs on.
    static constexpr std::string_view SOFTWARE[] = {"llvmpipe",     "softpipe", "swrast",   "software rasterizer",
                                                    "gdi generic",  "swiftshader", "lavapipe", "microsoft basic render"};
    for (std::string_view name : SOFTWARE) {
        // Drivers add details after the name, as in "llvmpipe (LLVM ...)", so a part of the string
        // is enough.
        if (ContainsIgnoringCase(glRenderer, name)) return true;
    }
    return false;
}

bool MayHaveGraphicsCard(const std::string& deviceFolder) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    namespace fs = std::filesystem;
    // With an error_code these calls report failure instead of throwing, so a folder that cannot
    // be read counts as having no card.
    std::error_code error;
    if (fs::exists(fs::path(deviceFolder) / "nvidia0", error)) return true;
    const fs::path dri = fs::path(deviceFolder) / "dri";
    if (!fs::is_directory(dri, error)) return false;
    // increment(error) is used because ++ would throw on a read failure.
    for (fs::directory_iterator it(dri, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    (void)deviceFolder;
    return true;
#endif
}

}  // namespace engine
