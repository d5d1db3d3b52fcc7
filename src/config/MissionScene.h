#pragma once
// One configured mission scene: its id, the scene to load and the vehicle kind that serves it.
// The configuration model names it as Configuration::Mission::MissionScene.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class MissionScene {
public:
    std::string id;
    std::string name;
    MissionVehicleId vehicle = MissionVehicleId::None;

    // Reads "id", "name" and "vehicle" (a name); throws naming the field that is wrong.
    static MissionScene FromJsonData(const nlohmann::json& data);
};

}  // namespace kelvaro
