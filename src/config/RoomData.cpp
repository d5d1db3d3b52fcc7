/*
 * Reads one room by value from a JSON object, where officer and job are given as names and looked
 * up as enums.
 */
#include "config/RoomData.h"

#include <nlohmann/json.hpp>

#include "config/ConfigJson.h"

namespace kelvaro {

RoomData RoomData::FromJson(const nlohmann::json& data) {
    RoomData room;
    room.id = ConfigJson::RequireText(data, "id");
    room.characterId = ConfigJson::RequireEnum<CharacterId>(data, "characterId");
    room.characterJob = ConfigJson::RequireEnum<CharacterJobId>(data, "characterJob");
    return room;
}

}  // namespace kelvaro
