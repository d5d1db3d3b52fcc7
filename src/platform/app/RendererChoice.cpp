#include "platform/app/RendererChoice.h"

#include <cctype>

namespace engine {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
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
    if (option) return {*option, {}};
    if (!variableValue || !*variableValue) return {};
    if (const auto mode = ParseRendererMode(variableValue)) return {*mode, {}};
    return {RendererMode::Auto, std::string(variableName) + "=" + variableValue +
                                    " is not software, accelerated or auto; choosing the renderer by itself"};
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    // OpenGL drivers that rasterise on the processor, on the desktop systems the game runs on.
    static constexpr std::string_view SOFTWARE[] = {"llvmpipe",     "softpipe", "swrast",   "software rasterizer",
                                                    "gdi generic",  "swiftshader", "lavapipe", "microsoft basic render"};
    for (std::string_view name : SOFTWARE) {
        if (ContainsIgnoringCase(glRenderer, name)) return true;
    }
    return false;
}

}  // namespace engine
