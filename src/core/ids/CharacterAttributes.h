#pragma once
// What each character is drawn with: its body type (one figure file per body), the suffix of its
// skin names ("x" female, "y" male) and the loot a crook carries; and the fixed lists of officers
// and crooks that missions draw from.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/base/EnumNames.h"

namespace kelvaro {

// The body types; each is one figure file, "skeletons/{name}".
enum class AtlasTypeId : std::int32_t {
    None = 0, RegularCop = 1, BigCop = 2, TallCop = 3, BigCrook = 4, BossCrook = 5, RegularCrookMale = 6,
    RegularCrookFemale = 7
};
ENGINE_ENUM_NAMES(AtlasTypeId, {AtlasTypeId::None, "None"}, {AtlasTypeId::RegularCop, "RegularCop"},
                  {AtlasTypeId::BigCop, "BigCop"}, {AtlasTypeId::TallCop, "TallCop"},
                  {AtlasTypeId::BigCrook, "BigCrook"}, {AtlasTypeId::BossCrook, "BossCrook"},
                  {AtlasTypeId::RegularCrookMale, "RegularCrookMale"},
                  {AtlasTypeId::RegularCrookFemale, "RegularCrookFemale"})

// The crook skin families of the wanted line-ups; a variant is "{name}-{number}".
enum class SkinName : std::int32_t { charGUSTAVy = 0, charGARRYy = 1, charGISELAx = 2, charGERDy = 3 };
ENGINE_ENUM_NAMES(SkinName, {SkinName::charGUSTAVy, "charGUSTAVy"}, {SkinName::charGARRYy, "charGARRYy"},
                  {SkinName::charGISELAx, "charGISELAx"}, {SkinName::charGERDy, "charGERDy"})

class CharacterAttributes {
public:
    struct Row {
        CharacterId id;
        AtlasTypeId atlasType;
        char suffix;
        LootTypeId loot;
    };

    // Every character from None to Gerd, by value.
    static const std::vector<Row>& Table();

    // None for any value outside the characters 1 to 15.
    static AtlasTypeId GetAtlasTypeId(CharacterId id);
    static LootTypeId GetLootTypeId(CharacterId id);
    // 'x' for the female figures, 'y' for the male ones and any other value.
    static char GetSkinSuffix(CharacterId id);
    static bool IsFemale(CharacterId id) { return GetSkinSuffix(id) == 'x'; }

    static const std::vector<CharacterId> COPS;
    static const std::vector<CharacterId> COPS_REGULAR;
    static const std::vector<CharacterId> GANGSTERS;
};

}  // namespace kelvaro
