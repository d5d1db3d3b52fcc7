#pragma once
// The plain records that say how to dress a figure: a character with its job, uniform, helmet
// and region (CharacterSkinData), and a vehicle's driver with the loot it carries (VehicleSkinData).

#include <string>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

struct CharacterSkinData {
    std::string character;
    CharacterId id = CharacterId::None;
    CharacterJobId job = CharacterJobId::None;
    CharacterUniformId uniform = CharacterUniformId::None;
    CharacterHelmetId helmet = CharacterHelmetId::None;
    LocalizationRegionId region = LocalizationRegionId::World;
};

struct VehicleSkinData {
    CharacterId characterId = CharacterId::None;
    LootTypeId lootTypeId = LootTypeId::None;
};

}  // namespace kelvaro
