#include "core/scenes/SceneManagementUtils.h"

#include "platform/base/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneManagementUtils"};

}  // namespace

void SceneManagementUtils::SwitchToSceneAndCleanUpAssets(const std::string& newSceneName,
                                                         const std::string& oldSceneName) {
    engine::SceneManager::LoadSceneAsync(newSceneName, engine::LoadSceneMode::Additive);
    if (oldSceneName.empty()) {
        LOG("SwitchToSceneAndCleanUpAssets").Error("No scene to unload while switching to \"{0}\"", newSceneName);
        return;
    }
    engine::SceneManager::UnloadSceneAsync(oldSceneName)->OnCompleted([](engine::AsyncOperation&) {
        engine::Resources::UnloadUnusedAssets();
    });
}

}  // namespace kelvaro
