/*
 * Checks the small helpers the game code shares: conversion of names and numbers to enums, lists
 * that hand out their entries at random, shuffling and cyclic access, the singleton registry, and
 * walking direction and duration. The tests call the helpers directly, without a world or scenes.
 * Where chance is involved they check what must hold for any draw, such as the set of entries in
 * one cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/ids/GameIdentifiers.h"
#include "core/utils/AnimationUtils.h"
#include "core/utils/EnumExtensions.h"
#include "core/utils/JSONNodeExtensions.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/RandomList.h"
#include "core/utils/Singleton.h"

using namespace kelvaro;

namespace {

TEST(EnumConversion, NamesAndNumbersConvertCaseSensitively) {
    EXPECT_EQ(EnumExtensions::ToEnum<HiddenObjectSizeId>("Large"), HiddenObjectSizeId::Large);
    EXPECT_EQ(EnumExtensions::ToEnum<HiddenObjectSizeId>("3"), HiddenObjectSizeId::Large);
    EXPECT_EQ(EnumExtensions::ToEnum<SceneryId>("NYC"), SceneryId::NYC);
    // The whole text has to match: no other case, no leading space, no digits followed by letters,
    // and no number without an enum entry, such as 9.
    for (const char* bad : {"large", "", "9", "3x", " Large"}) {
        EXPECT_THROW(EnumExtensions::ToEnum<HiddenObjectSizeId>(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(engine::EnumName(CharacterId::Gisela), "Gisela");
}

TEST(EnumConversion, ListFailsOnItsFirstBadElement) {
    // Names and numbers may be mixed in one list; "1" is the entry Dollars.
    const auto list = JSONNodeExtensions::ParseToEnumList<LootTypeId>(nlohmann::json::parse(R"(["Donuts","1"])"));
    EXPECT_EQ(list, (std::vector<LootTypeId>{LootTypeId::Donuts, LootTypeId::Dollars}));
    EXPECT_THROW(JSONNodeExtensions::ParseToEnumList<LootTypeId>(nlohmann::json::parse(R"(["Donuts","Cake"])")),
                 std::invalid_argument);
    EXPECT_THROW(JSONNodeExtensions::ParseToEnumList<LootTypeId>(nlohmann::json::parse("{}")), std::invalid_argument);
}

TEST(RandomListDraws, EveryCycleHandsOutEachEntryOnce) {
    RandomList<CharacterId> list{CharacterId::Gustav, CharacterId::Guy, CharacterId::Garry};
    for (int cycle = 0; cycle < 5; ++cycle) {
        // A multiset ignores the order, which is random, but keeps duplicates, so an entry drawn
        // twice in one cycle fails the comparison.
        std::multiset<CharacterId> seen;
        for (int i = 0; i < 3; ++i) seen.insert(list.GetNextRandom());
        EXPECT_EQ(seen, (std::multiset<CharacterId>{CharacterId::Gustav, CharacterId::Guy, CharacterId::Garry}));
    }
}

TEST(RandomListDraws, EmptyAndSingleLists) {
    RandomList<SceneryId> empty;
    // An empty list gives the default value of its type and does not fail; for this enum that is
    // None.
    EXPECT_EQ(empty.GetNextRandom(), SceneryId::None);
    EXPECT_EQ(empty.GetNextRandom(), SceneryId::None);
    RandomList<SceneryId> one{SceneryId::Forest};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(one.GetNextRandom(), SceneryId::Forest);
}

TEST(RandomListDraws, EntriesAddedMidCycleWaitForTheNextCycle) {
    RandomList<int> list{1, 2};
    list.GetNextRandom();
    list.push_back(3);
    // The cycle began with 1 and 2, and one of them is drawn already, so the other one must come
    // now. The 3 joins in the next cycle, which then has three draws.
    const int second = list.GetNextRandom();
    EXPECT_NE(second, 3);
    std::multiset<int> next;
    for (int i = 0; i < 3; ++i) next.insert(list.GetNextRandom());
    EXPECT_EQ(next, (std::multiset<int>{1, 2, 3}));
}

TEST(ListHelpers, ShuffleOfTinyListsDrawsNothing) {
    engine::Random::SetMasterSeed(7);
    // A copy of the generator's state. Comparing it at the end shows whether a number was drawn,
    // which would shift every later result under the same seed.
    const auto before = ListExtensions::rng().engine();
    std::vector<int> none;
    std::vector<int> single{5};
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
    EXPECT_TRUE(ListExtensions::rng().engine() == before);
}

TEST(ListHelpers, ShuffleIsAPermutation) {
    std::vector<int> v = ListExtensions::GetRange(50);
    ListExtensions::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, the list must equal the original again, so nothing was lost or doubled.
    EXPECT_EQ(sorted, ListExtensions::GetRange(50));
}

TEST(ListHelpers, CyclicNeighboursAndFormatting) {
    const std::vector<int> v{1, 2, 3};
    EXPECT_EQ(ListExtensions::NextIndex(v, 2), 0);
    EXPECT_EQ(ListExtensions::PreviousIndex(v, 0), 2);
    EXPECT_EQ(ListExtensions::Next(v, 3), 1);
    EXPECT_EQ(ListExtensions::Next(v, 9), 1);  // not in the list: the first entry
    EXPECT_EQ(ListExtensions::Previous(v, 1), 3);
    // The start is included and the end is not: 3 to 6 gives 3, 4, 5. A start beyond the end gives
    // an empty list.
    EXPECT_EQ(ListExtensions::GetRange(3, 6), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(ListExtensions::GetRange(6, 3).empty());
    EXPECT_EQ(ListExtensions::ToFormattedString(v), "[1, 2, 3]");
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<int>{}), "[]");
}

struct Counter {
    int value = 0;
};

TEST(SingletonRegistry, OneInstancePerClassUntilReset) {
    Singleton::Get<Counter>().value = 4;
    EXPECT_EQ(Singleton::Get<Counter>().value, 4);
    // Both ways of access must lead to the same object, hence the comparison of addresses and not
    // of values.
    EXPECT_EQ(&Singleton::Get<Counter>(), Singleton::GetShared<Counter>().get());
    Singleton::Reset<Counter>();
    // The 4 is gone because Get creates a new instance after a reset.
    EXPECT_EQ(Singleton::Get<Counter>().value, 0);
    Singleton::ResetAll();
    EXPECT_EQ(Singleton::Get<Counter>().value, 0);
}

TEST(AnimationHelpers, DurationAndDirection) {
    // Equal positions count as facing right; the direction turns left only when the target lies at
    // a smaller value.
    EXPECT_EQ(AnimationUtils::GetDirection(2, 2), CharacterDirection::Right);
    EXPECT_EQ(AnimationUtils::GetDirection(3, 1), CharacterDirection::Left);
    // Distance divided by speed: from 4 to -6 is 10, and at speed 5 that takes 2. The sign of the
    // distance does not matter, and a spread of 0 leaves the result exact.
    EXPECT_FLOAT_EQ(AnimationUtils::GetDuration(4, -6, 5, 0), 2.0f);
    for (int i = 0; i < 100; ++i) {
        // The base is 10 / 10 = 1, and the spread of 0.25 may move it either way, which gives the
        // bounds 0.75 and 1.25.
        const float d = AnimationUtils::GetDuration(0, 10, 10, 0.25f);
        ASSERT_GE(d, 0.75f);
        ASSERT_LE(d, 1.25f);
    }
}

}  // namespace
