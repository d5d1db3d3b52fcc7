#pragma once
// MissionLocationsController: the list of a patrol scene's mission locations, one of which each
// patrol picks.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class MissionLocation;

class MissionLocationsController : public engine::Component {
public:
    std::vector<engine::Ref<MissionLocation>> locations;
};

}  // namespace kelvaro
