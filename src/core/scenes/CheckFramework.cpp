#include "core/scenes/CheckFramework.h"

#include "core/scenes/SceneNames.h"
#include "platform/framework/Context.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"

namespace kelvaro {

void CheckFramework::Awake() {
    // A context already built (by the first scene, or by a test that builds the game's root
    // itself) is the framework this scene needs.
    if (engine::Context::First()) return;
    for (const engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) {
        if (scene->name() == SceneNames::Init) return;
    }
    engine::SceneManager::LoadSceneAsync(SceneNames::Init, engine::LoadSceneMode::Single);
}

ENGINE_REGISTER_COMPONENT(CheckFramework, [](auto&) {});

}  // namespace kelvaro
