/*
 * Turns one JSON object into a scene returned by value; a failing field ends the read before
 * anything is returned.
 */
#include "config/MissionScene.h"

#include <nlohmann/json.hpp>

#include "config/ConfigJson.h"

namespace kelvaro {

MissionScene MissionScene::FromJsonData(const nlohmann::json& data) {
    MissionScene scene;
    scene.id = ConfigJson::RequireText(data, "id");
    scene.name = ConfigJson::RequireText(data, "name");
    scene.vehicle = ConfigJson::RequireEnum<MissionVehicleId>(data, "vehicle");
    return scene;
}

}  // namespace kelvaro
