/*
 * Clears the previous accident, then loads a template named by a randomly chosen id and
 * instantiates it as a child of this object. Start does this only when setUpOnStart is set;
 * otherwise a caller has to run SetUp, and running it again swaps the accident for a new draw.
 */
#include "mission/patrol/AccidentLocationLoader.h"

#include "core/utils/ListExtensions.h"
#include "mission/patrol/SplineMeshes.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AccidentLocationLoader"};

}  // namespace

void AccidentLocationLoader::Start() {
    if (setUpOnStart) SetUp();
}

void AccidentLocationLoader::SetUp() {
    // The reference is cleared along with the object, so when no template can be loaded
    // currentLocation is empty rather than pointing at the destroyed accident.
    if (engine::GameObject* old = currentLocation.Get()) engine::GameObject::Destroy(old);
    currentLocation = {};
    if (prefabIds.empty()) {
        LOG.Error("\"{0}\" has no prefabIds; no accident is loaded", gameObject()->Path());
        return;
    }
    // Shuffles the component's own list, so the order of prefabIds changes with each SetUp.
    ListExtensions::Shuffle(prefabIds);
    const std::string path = std::string(ASSET_BASE_PATH) + prefabIds.front();
    LOG.Info("Loading asset from path {0}", path);
    engine::TemplateHandle prefab = engine::Resources::LoadTemplate(path);
    if (!prefab) {
        LOG.Error("\"{0}\" prefabIds: no template at {1}", gameObject()->Path(), path);
        return;
    }
    currentLocation = engine::Instantiate(prefab, gameObject()->transform());
    BuildMissingSplineMeshes(currentLocation.Get());
}

ENGINE_REGISTER_COMPONENT(AccidentLocationLoader, [](auto& type) {
    type.Field("prefabIds", &AccidentLocationLoader::prefabIds)
        .Field("setUpOnStart", &AccidentLocationLoader::setUpOnStart)
        .Field("currentLocation", &AccidentLocationLoader::currentLocation)
        .Method("SetUp", &AccidentLocationLoader::SetUp);
});

}  // namespace kelvaro
