#pragma once
// Which renderer draws the window: the command line's --renderer, else the environment variable
// the program names, else the engine's own choice (auto): the accelerated renderer, unless the
// only OpenGL is one that draws on the processor, where the engine's software renderer is faster.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererMode { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; nullopt for anything else.
std::optional<RendererMode> ParseRendererMode(std::string_view text);
const char* RendererModeName(RendererMode mode);

struct RendererChoice {
    RendererMode mode = RendererMode::Auto;
    // Set when the variable held something unusable: the line to log (the choice is then auto).
    std::string problem;
};

// The option wins over the variable (`variableValue` null or empty when it is not set).
RendererChoice ChooseRendererMode(std::optional<RendererMode> option, std::string_view variableName,
                                  const char* variableValue);

// True for an OpenGL renderer string (GL_RENDERER) of a driver that draws on the processor.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// Whether a graphics card may be there for OpenGL to draw with. On desktop Linux the kernel shows
// every card as a device under `deviceFolder` ("dri/renderD…", "dri/card…", or NVIDIA's
// "nvidia0"); with none of them the only OpenGL is one that draws on the processor, and starting it
// just to ask would load its compiler and cost tens of megabytes. Elsewhere: true (unknown).
bool MayHaveGraphicsCard(const std::string& deviceFolder = "/dev");

}  // namespace engine
