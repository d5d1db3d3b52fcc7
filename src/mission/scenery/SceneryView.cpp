/*
 * Swaps the scenery shown under a view. The previous object is destroyed, the id is looked up in a
 * table, and the matching template is instantiated as a child. Listeners are told last, so they
 * find the new scenery reference already set.
 */
#include "mission/scenery/SceneryView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneryView"};

}  // namespace

void SceneryView::Setup(SceneryId id) {
    if (engine::GameObject* old = _currentScenery.Get()) engine::GameObject::Destroy(old);
    // Both references are cleared before the lookup, so a failed load leaves the view empty.
    _currentScenery = {};
    currentSceneryData = {};
    const SceneryIdAssetIdPair* match = nullptr;
    // Counting the hits makes a duplicate id an error like a missing one: two entries give 2, and
    // nothing is loaded.
    int matches = 0;
    for (const SceneryIdAssetIdPair& pair : sceneryIdToAssetIdMap) {
        if (pair.sceneryId != id) continue;
        match = &pair;
        ++matches;
    }
    if (matches != 1) {
        LOG.Error("Failed to find matching asset for id={0}", id);
        return;
    }
    const std::string path = std::string(ASSET_BASE_PATH) + match->assetId;
    LOG.Info("Loading asset from path {0}", path);
    engine::GameObject* scenery = engine::Instantiate(path, transform());
    if (!scenery) return;
    _currentScenery = scenery;
    if (auto* data = scenery->GetComponent<SceneryData>()) {
        currentSceneryData = data;
    } else {
        LOG.Error("{0} has no SceneryData at its root", path);
    }
    // Raised even without SceneryData, so a listener must check currentSceneryData.
    onNewSceneryLoaded.Raise(this);
}

[[maybe_unused]] static const bool registeredPair = engine::ComponentRegistry::RegisterRecord<SceneryIdAssetIdPair>(
    "SceneryIdAssetIdPair", [](auto& type) {
        type.Field("sceneryId", &SceneryIdAssetIdPair::sceneryId).Field("assetId", &SceneryIdAssetIdPair::assetId);
    });

ENGINE_REGISTER_COMPONENT(SceneryView, [](auto& type) {
    type.Single().Field("sceneryIdToAssetIdMap", &SceneryView::sceneryIdToAssetIdMap);
});

}  // namespace kelvaro
