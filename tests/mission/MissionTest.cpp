/*
 * Checks a mission's list of recent catches, its random draws of officers and gangsters, and its
 * starting values. Each test builds its own Mission, so no draws or catches carry over from one to
 * the next.
 */
#include "mission/Mission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kelvaro {
namespace {

TEST(Mission, SixCatchesKeepTheLastFiveOldestFirst) {
    Mission mission;
    const CharacterId caught[] = {CharacterId::Gustav, CharacterId::Guy,  CharacterId::Garry,
                                  CharacterId::Gisela, CharacterId::Gerd, CharacterId::Guy};
    for (CharacterId id : caught) mission.AddRecentGangster(id);
    // The sixth catch pushes out the oldest, Gustav. Guy was caught twice and is listed twice:
    // repeats are kept, not merged.
    EXPECT_EQ(mission.gangstersCaught, (std::vector<CharacterId>{CharacterId::Guy, CharacterId::Garry,
                                                                 CharacterId::Gisela, CharacterId::Gerd,
                                                                 CharacterId::Guy}));
    EXPECT_TRUE(mission.shouldSpawnNewGangster);
}

TEST(Mission, DrawsEveryRegularOfficerAndGangsterOncePerCycle) {
    Mission mission;
    std::set<CharacterId> drivers, gangsters;
    // A set drops repeats, so seven draws giving seven members means nobody was drawn twice. This
    // holds for any random order, and no fixed seed is needed.
    for (int i = 0; i < 7; ++i) drivers.insert(mission.availablePoliceCarDrivers.GetNextRandom());
    for (int i = 0; i < 5; ++i) gangsters.insert(mission.availableGangsters.GetNextRandom());
    EXPECT_EQ(drivers.size(), 7u);
    EXPECT_EQ(gangsters.size(), 5u);
    EXPECT_EQ(drivers.count(CharacterId::Berta), 0u);  // the big and tall officers do not drive
    EXPECT_EQ(drivers.count(CharacterId::Tim), 0u);
}

TEST(Mission, StartsWithTheDocumentedSelectionsAndListsLocationIdsInOrder) {
    Mission mission;
    EXPECT_EQ(mission.selectedPoliceCar, PoliceCarId::Cruiser);
    EXPECT_EQ(mission.selectedScenery, SceneryId::NYC);
    EXPECT_EQ(mission.selectedPoliceCarDriver, CharacterId::Pam);
    EXPECT_EQ(mission.selectedMissionGangster, CharacterId::None);
    EXPECT_EQ(mission.selectedGangsterCar, GangsterCarId::Truck);
    mission.recentLocations.push_back({"donuts", false, LootTypeId::Donuts, {}});
    mission.recentLocations.push_back({"bicycle", true, LootTypeId::None, {}});
    // The two locations differ in their flag and loot type, and both are listed, in the order they
    // were added.
    EXPECT_EQ(mission.recentLocationIds(), (std::vector<std::string>{"donuts", "bicycle"}));
}

}  // namespace
}  // namespace kelvaro
