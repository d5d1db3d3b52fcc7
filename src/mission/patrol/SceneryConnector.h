#pragma once
// SceneryConnector: joins the scenery loaded for a patrol to the rest of the scene: its ground
// meshes are built, its spawners follow the car, its far planes go to the parallax root, and the
// mission view gets the spawners and the road piece that goes under the location.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Subscription.h"
#include "platform/object/Transform.h"

namespace kelvaro {

class MissionView;
class ParallaxScrollingRoot;
class SceneryData;
class SceneryView;

class SceneryConnector : public engine::Component {
public:
    engine::Ref<SceneryView> sceneryView;
    engine::Ref<engine::Transform> positionAnchor;
    engine::Ref<ParallaxScrollingRoot> parallaxScrollingRoot;
    engine::Ref<MissionView> missionView;

    void Start() override;
    void OnDestroy() override;

    void Connect(SceneryData& data);

private:
    engine::Subscription _loaded;
};

}  // namespace kelvaro
