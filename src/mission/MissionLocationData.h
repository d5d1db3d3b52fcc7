#pragma once
// The identity and reward of one mission location: what finishing it gives (a caught gangster,
// extra loot). Built from a location of the patrol scene.

#include <map>
#include <string>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class MissionLocationData {
public:
    std::string id;  // unique within its patrol scene
    bool capturesGangster = false;
    LootTypeId extraLoot = LootTypeId::None;
    std::map<std::string, std::string> options;  // created empty; nothing fills or reads it yet
};

}  // namespace kelvaro
