#pragma once
// SceneryData: the root of a scenery template, naming its parts for the connector: the parallax
// planes, the spawners (the ground's and the foreground's among them), the movers and the road
// piece that goes under the mission location.

#include <vector>

#include "mission/scenery/ParallaxScrollingPlane.h"
#include "mission/scenery/SceneryElement.h"
#include "mission/scenery/SceneryElementSpawner.h"
#include "mission/scenery/SceneryMover.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class SceneryData : public engine::Component {
public:
    std::vector<engine::Ref<ParallaxScrollingPlane>> planes;
    std::vector<engine::Ref<SceneryElementSpawner>> spawners;
    std::vector<engine::Ref<SceneryMover>> movers;
    engine::Ref<SceneryElementSpawner> groundSpawner;
    engine::Ref<SceneryElementSpawner> foregroundSpawner;
    // Carries a SplineToMeshGenerator.
    engine::Ref<SceneryElement> missionTrack;
};

}  // namespace kelvaro
