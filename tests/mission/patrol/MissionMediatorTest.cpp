/*
 * Plays small written patrols through the real mission mediator and checks which location is
 * picked, that it is reached once, and what is recorded at its end. Each test writes its scene
 * first, then loads it; the drive to a location ends in a direct call of its collision. The
 * results are read from the log, from the fixture's event counters, and from the bound mission and
 * user state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PatrolFixture.h"
#include "core/scenes/SceneNames.h"

using namespace kelvaro;
using patrol_test::LocationSpec;

namespace {

class MissionMediatorTest : public patrol_test::PatrolFixture {};

TEST_F(MissionMediatorTest, LocationsComeInTurnAndTheSceneStartsAfreshWhenAllWereSeen) {
    WritePatrol(ThreeLocations());
    MissionLocationData elsewhere;
    elsewhere.id = "harbour";  // a location of another patrol scene
    mission()->recentLocations.push_back(elsewhere);
    std::vector<std::string> picked;
    std::set<std::string> backIds;
    // The bound mission stays while the scene is loaded and unloaded, so the recent ids build up:
    // patrols one to three use up the three locations and the fourth finds none left.
    for (int patrolNumber = 0; patrolNumber < 4; ++patrolNumber) {
        LoadPatrol();
        picked.push_back(mediator()->selectedLocation().id);
        EXPECT_EQ(selected()->id, picked.back());
        // Taken while the mediator exists, because it is needed after UnloadPatrol to show that
        // the action is gone.
        const std::string backId = mediator()->backButtonId();
        EXPECT_EQ(backId.rfind("mission_", 0), 0u) << backId;
        EXPECT_TRUE(ui()->HasBackButtonAction(backId));
        backIds.insert(backId);
        UnloadPatrol();
        EXPECT_FALSE(ui()->HasBackButtonAction(backId)) << "removed with its mediator";
    }
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.begin() + 3).size(), 3u) << "three different places";
    EXPECT_EQ(backIds.size(), 4u) << "each registration has its own back-button id";
    // The fourth patrol found nothing fresh: only this scene's entries went, then its pick came in.
    ASSERT_EQ(mission()->recentLocationIds(), (std::vector<std::string>{"harbour", picked[3]}));
}

TEST_F(MissionMediatorTest, TheLocationIsReachedOnceWhateverTheCarDoesThere) {
    WritePatrol({{"Bridge", "bridge", ""}});
    LoadPatrol();
    // The fixture sets the shortest and the longest travel time both to 0.5 s, so the logged
    // duration is exact.
    EXPECT_EQ(log.Count("[MissionMediator::InitializeTimer] Starting timer with duration=0.5"), 1u);
    DriveToLocation();
    EXPECT_EQ(log.Count("[MissionMediator::OnTimerFinished] Spawning mission location"), 1u);
    selected()->OnCollision();  // the car rolls back and forth over the trigger
    Frames(1);
    selected()->OnCollision();
    EXPECT_EQ(log.Count("[MissionLocation::OnCollision] Reached location id=bridge"), 1u);
    EXPECT_EQ(log.Count("[MissionView::OnLocationReached] Target location reached"), 1u);
    EXPECT_EQ(selected()->state(), MissionLocation::State::LocationReached);
    Seconds(2.5f);
    EXPECT_EQ(finished, 1);
    // The streamed front() is evaluated when the expectation fails, which is when the list has an
    // entry.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(MissionMediatorTest, WhatTheEndOfALocationRecords) {
    struct Case {
        const char* name;
        std::string fields;
        int finished;
        int saves;
        std::vector<std::string> loot;  // in the order it is added
        // Serves three checks: gangsters caught, dollars earned at one for each catch, and whether
        // a new gangster is due.
        std::size_t caught;
    };
    const std::vector<Case> cases{
        {"nothing to give", "", 1, 1, {}, 0},
        {"a gangster caught with donuts", R"("capturesGangster": true, "extraLoot": "Donuts")", 1, 1,
         {"Adding loot=Dollars", "Adding loot=Donuts"}, 1},
        {"donuts only", R"("extraLoot": "Donuts")", 1, 1, {"Adding loot=Donuts"}, 0},
        {"a chase follows", R"("continueMission": true, "continueMissionSceneId": "ChaseOnFoot", "capturesGangster": true, "extraLoot": "Donuts")",
         0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        log.Clear();
        mission()->selectedMissionGangster = CharacterId::Garry;  // carries dollars
        WritePatrol({{"Shop", "shop", c.fields}});
        LoadPatrol();
        DriveToLocation();
        Seconds(3.0f);
        EXPECT_EQ(finished, c.finished) << c.name;
        EXPECT_EQ(saves, c.saves) << c.name;
        // Each search starts where the previous entry was found, so Dollars then Donuts passes and
        // the reverse order fails. A miss gives a negative value, and the loop stops before that
        // is cast to an unsigned start.
        int from = 0;
        for (const std::string& loot : c.loot) {
            from = log.IndexOf(loot, static_cast<std::size_t>(from));
            EXPECT_GE(from, 0) << c.name << ": " << loot;
            if (from < 0) break;
        }
        EXPECT_EQ(log.Count("Adding loot="), c.loot.size()) << c.name;
        EXPECT_EQ(user()->dollars, c.caught) << c.name;
        EXPECT_EQ(mission()->gangstersCaught.size(), c.caught) << c.name;
        EXPECT_EQ(mission()->shouldSpawnNewGangster, c.caught > 0) << c.name;
        EXPECT_TRUE(ErrorLines().empty()) << c.name << ": " << ErrorLines().front();
    }
}

}  // namespace
