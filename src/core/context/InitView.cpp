/*
 * Starts the loading of the intro and the persistent interface, then removes the first scene's own
 * camera. A missing camera is logged and does not stop the start.
 */
#include "core/context/InitView.h"

#include "core/scenes/SceneNames.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"InitView"};

}  // namespace

void InitView::Start() {
    View::Start();
    // Additive loading keeps the first scene, and with it the context owned by its root; a
    // replacing load would end both.
    engine::SceneManager::LoadSceneAsync(SceneNames::QuorvaneIntro, engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadSceneAsync(SceneNames::PERSISTENT_UI, engine::LoadSceneMode::Additive);
    if (cameraObject) {
        engine::GameObject::Destroy(cameraObject.Get());
    } else {
        LOG("Start").Warning("\"{0}\" has no cameraObject to remove", name());
    }
}

ENGINE_REGISTER_COMPONENT(InitView, [](auto& type) { type.Single().Field("cameraObject", &InitView::cameraObject); });

}  // namespace kelvaro
