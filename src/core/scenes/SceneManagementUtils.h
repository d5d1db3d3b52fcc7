#pragma once
// The one way a main scene hands over to the next: the next scene is loaded beside the others, the
// old one is unloaded, and once it is gone the templates nothing refers to any more are released.

#include <string>

namespace kelvaro {

class SceneManagementUtils {
public:
    // The clean-up belongs to no object: the caller usually dies with the unload it starts.
    static void SwitchToSceneAndCleanUpAssets(const std::string& newSceneName, const std::string& oldSceneName);
};

}  // namespace kelvaro
