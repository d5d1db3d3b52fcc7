#pragma once
// AccidentLocationLoader: puts one of several accident scenes, drawn at random, in its place (the
// fallen bicycle, the tree on the road, the upset ice-cream cart), so the same spot varies.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class AccidentLocationLoader : public engine::Component {
public:
    static constexpr const char* ASSET_BASE_PATH = "Prefabs/Locations/Accident/";

    std::vector<std::string> prefabIds;
    bool setUpOnStart = false;
    engine::Ref<engine::GameObject> currentLocation;

    void Start() override;
    void SetUp();
};

}  // namespace kelvaro
