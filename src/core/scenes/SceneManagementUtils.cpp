#include "core/scenes/SceneManagementUtils.h"

#include "platform/base/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneManagementUtils"};

}  // namespace

void SceneManagementUtils::SwitchToSceneAndCleanUpAssets(const std::string& newSceneName,
                                                         const std::string& oldSceneName) {
    // The scene as it is now: a reload of the same name must not unload the new copy.
    engine::Scene* old = oldSceneName.empty() ? nullptr : engine::SceneManager::GetSceneByName(oldSceneName);
    std::string next = newSceneName;
    if (!engine::Resources::SceneExists(next) && old) {
        // Unloading into nothing would leave the player under the transition for good.
        LOG("SwitchToSceneAndCleanUpAssets").Error("Scene \"{0}\" does not exist; \"{1}\" starts again", next, oldSceneName);
        next = oldSceneName;
    }
    engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Additive);
    if (!old) {
        LOG("SwitchToSceneAndCleanUpAssets").Error("No scene \"{0}\" to unload while switching to \"{1}\"", oldSceneName, next);
        return;
    }
    engine::SceneManager::UnloadSceneAsync(old)->OnCompleted([](engine::AsyncOperation&) {
        engine::Resources::UnloadUnusedAssets();
    });
}

}  // namespace kelvaro
