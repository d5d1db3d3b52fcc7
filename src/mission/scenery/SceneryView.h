#pragma once
// SceneryView: loads the scenery template of an id ("Prefabs/Scenery/" + its asset id) under
// itself and tells whoever connects it (the patrol's scenery connector) that a new one is there.

#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "mission/scenery/SceneryData.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

struct SceneryIdAssetIdPair {
    SceneryId sceneryId = SceneryId::None;
    std::string assetId;
};

class SceneryView : public engine::View {
public:
    static constexpr const char* ASSET_BASE_PATH = "Prefabs/Scenery/";

    std::vector<SceneryIdAssetIdPair> sceneryIdToAssetIdMap;
    engine::Ref<SceneryData> currentSceneryData;
    engine::Signal<SceneryView*> onNewSceneryLoaded;

    void Setup(SceneryId id);

    engine::GameObject* currentScenery() const { return _currentScenery.Get(); }

private:
    engine::Ref<engine::GameObject> _currentScenery;
};

}  // namespace kelvaro
