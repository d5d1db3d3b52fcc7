/*
 * Start connects the scenery that the view already holds and then subscribes, so that each later
 * load is connected the same way. Connect runs from the scenery outwards: meshes first, then the
 * spawners and planes, then the mission view, and last the location. A missing parallax root is
 * logged and passed over, while a missing mission view or mission track ends the work at that
 * point.
 */
#include "mission/patrol/SceneryConnector.h"

#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionView.h"
#include "mission/patrol/SplineMeshes.h"
#include "mission/scenery/ParallaxScrollingRoot.h"
#include "mission/scenery/SceneryData.h"
#include "mission/scenery/SceneryElement.h"
#include "mission/scenery/SceneryElementSpawner.h"
#include "mission/scenery/SceneryView.h"
#include "mission/scenery/SplineToMeshGenerator.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneryConnector"};

}  // namespace

void SceneryConnector::Start() {
    SceneryView* v = sceneryView.Get();
    if (!v) {
        LOG("Start").Error("\"{0}\" has no sceneryView", gameObject()->Path());
        return;
    }
    // The scenery may have been loaded before this Start ran; its signal is then already past, and
    // without this check it would stay unconnected.
    if (SceneryData* data = v->currentSceneryData.Get()) Connect(*data);
    _loaded = v->onNewSceneryLoaded.Connect([this](SceneryView* loaded) {
        if (SceneryData* data = loaded ? loaded->currentSceneryData.Get() : nullptr) Connect(*data);
    });
}

// The handler captures `this`, so it must not be called once the connector is gone.
void SceneryConnector::OnDestroy() { _loaded.Reset(); }

void SceneryConnector::Connect(SceneryData& data) {
    BuildMissingSplineMeshes(data.gameObject());
    for (const engine::Ref<SceneryElementSpawner>& ref : data.spawners) {
        SceneryElementSpawner* spawner = ref.Get();
        if (!spawner) continue;
        // The anchor goes in before the spawner is enabled, because its Update moves nothing and
        // warns while it has none.
        spawner->positionAnchor = positionAnchor;
        spawner->SetEnabled(true);
    }
    if (ParallaxScrollingRoot* root = parallaxScrollingRoot.Get()) root->SetPlanes(data.planes);
    else LOG("Connect").Error("\"{0}\" has no parallaxScrollingRoot", gameObject()->Path());
    MissionView* mission = missionView.Get();
    if (!mission) {
        LOG("Connect").Error("\"{0}\" has no missionView", gameObject()->Path());
        return;
    }
    // Set ahead of the track check, so the mission view has its spawners even for a scenery
    // without a track.
    mission->mainSpawner = data.groundSpawner;
    mission->foregroundSpawner = data.foregroundSpawner;
    mission->missionTrack = data.missionTrack;
    SceneryElement* track = data.missionTrack.Get();
    if (!track) {
        LOG("Connect").Error("\"{0}\": the scenery has no missionTrack", data.gameObject()->Path());
        return;
    }
    // Rebuilt on every connect: the same piece may have been bent to another location before.
    if (SplineToMeshGenerator* generator = track->GetComponent<SplineToMeshGenerator>()) generator->GenerateMesh();
    // The track is handed over after its mesh is generated, and only when a location is already
    // selected.
    if (MissionLocation* location = mission->selectedLocation.Get()) location->SetTrackElement(track);
}

ENGINE_REGISTER_COMPONENT(SceneryConnector, [](auto& type) {
    type.Field("sceneryView", &SceneryConnector::sceneryView)
        .Field("positionAnchor", &SceneryConnector::positionAnchor)
        .Field("parallaxScrollingRoot", &SceneryConnector::parallaxScrollingRoot)
        .Field("missionView", &SceneryConnector::missionView);
});

}  // namespace kelvaro
