#include "core/scenes/CheckFramework.h"

#include "core/scenes/SceneNames.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"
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
    // Nothing else of this stray scene may start first: a load it began and held back (the intro's
    // of the home scene) would hold up the reload for good.
    if (engine::Scene* own = engine::SceneManager::SceneOf(gameObject())) {
        for (engine::GameObject* root : own->GetRootGameObjects()) {
            if (root != gameObject()) root->SetActive(false);
        }
    }
    engine::SceneManager::LoadSceneAsync(SceneNames::Init, engine::LoadSceneMode::Single);
}

ENGINE_REGISTER_COMPONENT(CheckFramework, [](auto&) {});

}  // namespace kelvaro
