/*
 * Publishes the scenery's part lists and references to the component registry by name; the type
 * has no behaviour, and SceneryConnector reads its fields directly.
 */
#include "mission/scenery/SceneryData.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(SceneryData, [](auto& type) {
    type.Single()
        .Field("planes", &SceneryData::planes)
        .Field("spawners", &SceneryData::spawners)
        .Field("movers", &SceneryData::movers)
        .Field("groundSpawner", &SceneryData::groundSpawner)
        .Field("foregroundSpawner", &SceneryData::foregroundSpawner)
        .Field("missionTrack", &SceneryData::missionTrack);
});

}  // namespace kelvaro
