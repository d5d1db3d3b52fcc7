#pragma once
// One configured room of the station: its id and the officer who works there, with their job.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class RoomData {
public:
    std::string id;
    CharacterId characterId = CharacterId::None;
    CharacterJobId characterJob = CharacterJobId::None;

    // Reads "id", "characterId" and "characterJob" (names); throws naming the field that is wrong.
    static RoomData FromJson(const nlohmann::json& data);
};

}  // namespace kelvaro
