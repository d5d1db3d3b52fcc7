#pragma once
// The skin names of the game's people and the operations that dress a figure with them. Skins
// are looked up by name in the figure's data; merges write into the data's own skin, so a
// merged skin keeps what was added for the rest of the run.

#include <string>
#include <string_view>

#include "core/ids/GameIdentifiers.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class Skeleton;
class SkeletonAnimation;
class Skin;
}  // namespace engine

namespace kelvaro {

class CharacterSkinUtils {
public:
    // The character's name in upper case and its suffix: BERTAx, TIMy, NONEy.
    static std::string GetCharacterSkinText(CharacterId id);
    // The vehicle skin text of a character is its character skin text.
    static std::string GetVehicleSkinText(CharacterId id) { return GetCharacterSkinText(id); }
    // "char" and the character skin text: charBERTAx.
    static std::string GetCharacterSkinString(CharacterId id) { return "char" + GetCharacterSkinText(id); }
    // "loot" and the loot's name: lootDonuts.
    static std::string GetLootSkinText(LootTypeId loot);
    // "DOCTOR", "NURSE", "SURGEON", and "DEFAULT" for any other job.
    static std::string GetJobSkinText(CharacterJobId job);
    // "uniform1", "uniform2", "uniform3"; any uniform but 2 and 3 wears the first.
    static std::string GetUniformSkinName(CharacterUniformId uniform);
    // "breast-male-u2" and the like: male for the base skins "figure-big2" and "figure-big3".
    static std::string GetBreastSkinName(std::string_view baseSkinId, CharacterUniformId uniform);

    static void SetCharacterSkin(engine::Skeleton& skeleton, CharacterId id);
    static void SetCharacterSkin(engine::Skeleton& skeleton, const CharacterSkinData& data) {
        SetCharacterSkin(skeleton, data.id);
    }
    // The character's skin, with its loot merged in when it carries one.
    static void SetVehicleSkin(engine::Skeleton& skeleton, const VehicleSkinData& data);
    // The base skin with the uniform and its chest piece merged in; initialises the figure first.
    static void SetDriverSkin(engine::SkeletonAnimation& skeletonAnimation, const CharacterSkinData& data,
                              std::string_view baseSkinId);

    // Copies every entry of `skin` into `merged`, replacing entries with the same slot and name.
    static void MergeSkins(const engine::Skin& skin, engine::Skin& merged);
};

}  // namespace kelvaro
