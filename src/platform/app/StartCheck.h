#pragma once
// The check after the main scene has loaded: a scene that made no application context (its root
// component missing or switched off) says so in one line, instead of leaving the game idle.

#include <string>
#include <vector>

namespace engine {

class StartCheck {
public:
    // Document names of the registered components that make a context (those based on ContextView).
    static std::vector<std::string> ContextMakers();
    // True when a context exists or the program has no component that makes one; otherwise logs
    // one error naming the scene and the makers.
    static bool Verify(const std::string& sceneName);
};

}  // namespace engine
