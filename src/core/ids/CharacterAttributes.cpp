/*
 * Answers what a character looks like and carries from one fixed table, where a character's
 * numeric value is its row number. The getters share one bounds-checked lookup and fall back to
 * None or 'y' when it finds no row. The lists at the end are separate from the table, so a new
 * character has to be added to both.
 */
#include "core/ids/CharacterAttributes.h"

namespace kelvaro {

const std::vector<CharacterAttributes::Row>& CharacterAttributes::Table() {
    // Built on the first call and kept for the whole run, so row pointers stay valid. Rows must
    // stand in the order of the enum values, because the lookup goes by position and never
    // compares the id.
    static const std::vector<Row> table = {
        {CharacterId::None, AtlasTypeId::None, 'y', LootTypeId::None},
        {CharacterId::Berta, AtlasTypeId::BigCop, 'x', LootTypeId::None},
        {CharacterId::Brock, AtlasTypeId::BigCop, 'y', LootTypeId::None},
        {CharacterId::Pam, AtlasTypeId::RegularCop, 'x', LootTypeId::None},
        {CharacterId::Parker, AtlasTypeId::RegularCop, 'y', LootTypeId::None},
        {CharacterId::Paul, AtlasTypeId::RegularCop, 'y', LootTypeId::None},
        {CharacterId::Pedro, AtlasTypeId::RegularCop, 'y', LootTypeId::None},
        {CharacterId::Petra, AtlasTypeId::RegularCop, 'x', LootTypeId::None},
        {CharacterId::Pina, AtlasTypeId::RegularCop, 'x', LootTypeId::None},
        {CharacterId::Polly, AtlasTypeId::RegularCop, 'x', LootTypeId::None},
        {CharacterId::Tim, AtlasTypeId::TallCop, 'y', LootTypeId::None},
        {CharacterId::Gustav, AtlasTypeId::BigCrook, 'y', LootTypeId::Donuts},
        {CharacterId::Guy, AtlasTypeId::RegularCrookMale, 'y', LootTypeId::Paintings},
        {CharacterId::Garry, AtlasTypeId::BossCrook, 'y', LootTypeId::Dollars},
        {CharacterId::Gisela, AtlasTypeId::RegularCrookFemale, 'x', LootTypeId::Paintings},
        {CharacterId::Gerd, AtlasTypeId::RegularCrookMale, 'y', LootTypeId::Goldbars},
    };
    return table;
}

namespace {

// Returns null for a value outside the table. With 16 rows, 14 gives Gisela's row, while 16 and -1
// give null.
const CharacterAttributes::Row* Find(CharacterId id) {
    const auto& table = CharacterAttributes::Table();
    const auto index = static_cast<std::int64_t>(id);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<std::int64_t>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

}  // namespace

AtlasTypeId CharacterAttributes::GetAtlasTypeId(CharacterId id) {
    const Row* row = Find(id);
    return row ? row->atlasType : AtlasTypeId::None;
}

LootTypeId CharacterAttributes::GetLootTypeId(CharacterId id) {
    const Row* row = Find(id);
    return row ? row->loot : LootTypeId::None;
}

// The fallback equals the suffix in the None row, so IsFemale is false for None and for unknown
// values alike.
char CharacterAttributes::GetSkinSuffix(CharacterId id) {
    const Row* row = Find(id);
    return row ? row->suffix : 'y';
}

// Unlike the table, these lists are built during static initialisation, so initialisers of globals
// in other files must not rely on them.
const std::vector<CharacterId> CharacterAttributes::COPS = {
    CharacterId::Berta, CharacterId::Brock, CharacterId::Pam,   CharacterId::Parker, CharacterId::Paul,
    CharacterId::Pedro, CharacterId::Petra, CharacterId::Pina, CharacterId::Polly,  CharacterId::Tim};
// The officers whose table row has the RegularCop body; Berta, Brock and Tim are left out for
// their other bodies.
const std::vector<CharacterId> CharacterAttributes::COPS_REGULAR = {
    CharacterId::Pam, CharacterId::Parker, CharacterId::Paul, CharacterId::Pedro,
    CharacterId::Petra, CharacterId::Pina, CharacterId::Polly};
// Not in table order: the first four follow the SkinName values 0 to 3, and Guy, who has no
// SkinName, comes last.
const std::vector<CharacterId> CharacterAttributes::GANGSTERS = {
    CharacterId::Gustav, CharacterId::Garry, CharacterId::Gisela, CharacterId::Gerd, CharacterId::Guy};

}  // namespace kelvaro
