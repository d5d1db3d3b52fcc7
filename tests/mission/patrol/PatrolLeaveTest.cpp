/*
 * Runs patrols inside the screen transition that carries the player between scenes, and checks the
 * way out by home, the back key, the arrival timeout, a refused scene and the finished screen. The
 * transition's continue action loads the patrol once the cover is up, and the waits in seconds let
 * the cover and the asynchronous loads complete. The result is judged by counting loaded scenes
 * and by the log, which is cleared where earlier lines would be counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PatrolFixture.h"
#include "core/scenes/SceneNames.h"

using namespace kelvaro;
using patrol_test::LocationSpec;

namespace {

// Patrols that leave their scene: each leaves it once, and one that cannot be played finds its way
// back to the station by itself.
class PatrolLeaveTest : public patrol_test::PatrolFixture {
protected:
    // The patrol as the station starts it: loaded behind the cover the station put up.
    void StartPatrolBehindTheCover() {
        Load(SceneNames::PERSISTENT_UI);
        // Set before the request, since the transition runs this action once its cover is up.
        ui()->continueAction = [] {
            engine::SceneManager::LoadSceneAsync(patrol_test::PATROL, engine::LoadSceneMode::Additive);
        };
        context->dispatcher().Dispatch<EventId::UI_TRANSITION_SHOW>();
        // Time for the cover to come up and the scene to load. The lookup below is not asserted,
        // because a patrol that cannot be played may be gone already; tests that need the view
        // assert it.
        Seconds(1.0f);
        patrol = ViewAt<MissionView>(std::string(patrol_test::PATROL) + "/Patrol");
    }
    void ExpectBackInTheStation(const std::string& what) {
        // Scenes are added rather than replaced, so leaving twice could load a second station; the
        // count must be exactly 1.
        EXPECT_EQ(LoadedCount(SceneNames::STATION), 1u) << what;
        EXPECT_EQ(LoadedCount(patrol_test::PATROL), 0u) << what;
    }
};

TEST_F(PatrolLeaveTest, AfterTheFinishedScreenHasContinuedHomeAndBackChangeNothing) {
    WritePatrol({{"Shop", "shop", ""}});
    StartPatrolBehindTheCover();
    ASSERT_NE(patrol, nullptr);
    DriveToLocation();
    Seconds(3.0f);
    ASSERT_EQ(finished, 1);
    const std::string backId = mediator()->backButtonId();
    // The finished screen's continue: it puts the cover up and goes to the station.
    ui()->continueAction = [] {
        engine::SceneManager::LoadSceneAsync(SceneNames::STATION, engine::LoadSceneMode::Additive);
        engine::SceneManager::UnloadSceneAsync(patrol_test::PATROL);
    };
    context->dispatcher().Dispatch<EventId::UI_TRANSITION_SHOW>();
    // Drops the lines of the drive and of the finished screen's own transition, so the zero counts
    // below speak of the presses alone.
    log.Clear();
    patrol->OnHome();
    PressBack();  // with the cover coming up
    Seconds(0.6f);
    PressBack();  // with the cover up
    EXPECT_EQ(log.Count("[MissionMediator::OnHomeButtonPressed] OnHomeButtonPressed"), 0u);
    EXPECT_EQ(log.Count("Requested to play UIButtonClickedStandard"), 0u);
    EXPECT_EQ(log.Count("Showing UI transition"), 0u) << "no second leave";
    Seconds(2.0f);
    ExpectBackInTheStation("finished, then home and back");
    EXPECT_FALSE(ui()->HasBackButtonAction(backId));
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(PatrolLeaveTest, HomeAndTheBackKeyLeaveOnce) {
    // Home and the back key come in by different calls yet share one leave, so both orders are
    // tried. Three presses have to give one log line and one click sound.
    for (const bool homeFirst : {true, false}) {
        TearDown();
        SetUp();
        log.Clear();
        WritePatrol({{"Shop", "shop", ""}});
        StartPatrolBehindTheCover();
        ASSERT_NE(patrol, nullptr);
        Seconds(2.0f);  // the cover is down again, the car drives
        if (homeFirst) patrol->OnHome();
        else PressBack();
        patrol->OnHome();  // before the cover is up
        Seconds(0.6f);
        PressBack();  // with the cover up, once the back key takes presses again
        EXPECT_EQ(log.Count("[MissionMediator::OnHomeButtonPressed] OnHomeButtonPressed"), 1u) << homeFirst;
        EXPECT_EQ(log.Count("Requested to play UIButtonClickedStandard"), 1u) << homeFirst;
        Seconds(2.0f);
        ExpectBackInTheStation(homeFirst ? "home first" : "back first");
        // Both counters only go up, so a sum of 0 means that neither event was sent.
        EXPECT_EQ(finished + saves, 0) << "leaving records nothing";
    }
}

TEST_F(PatrolLeaveTest, APatrolThatCannotBePlayedGoesBackToTheStationWithOneErrorLine) {
    struct Case {
        const char* name;
        std::vector<LocationSpec> locations;
        const char* error;
    };
    // In the last two cases the faulty entry stands beside a playable one, and the expected error
    // does not depend on which would be picked. Shop and ShopAgain differ as nodes but share the
    // id shop, hence 2 locations.
    const std::vector<Case> cases{
        {"no location", {}, "[MissionMediator::SelectLocation] Failed to select location. Available locations count is zero."},
        {"two locations with one id",
         {{"Shop", "shop", ""}, {"Park", "park", ""}, {"ShopAgain", "shop", ""}},
         "[MissionMediator::SelectLocation] Location id=shop is used by 2 locations of the scene; ids must be unique"},
        {"a chase scene that does not exist",
         {{"Shop", "shop", ""}, {"Chase", "chase", R"("continueMission": true, "continueMissionSceneId": "CarChasse")"}},
         "[MissionMediator::SelectLocation] Location id=chase continues into scene \"CarChasse\", which does not exist"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        log.Clear();
        WritePatrol(c.locations);
        StartPatrolBehindTheCover();
        Seconds(1.0f);
        ExpectBackInTheStation(c.name);
        // Stops the test on a wrong count, because front() below needs an entry.
        ASSERT_EQ(ErrorLines().size(), 1u) << c.name;
        EXPECT_EQ(ErrorLines().front(), c.error) << c.name;
        EXPECT_EQ(log.Count("[MissionMediator::InitializeTimer]"), 0u) << c.name << ": no drive starts";
        EXPECT_TRUE(ui()->backButtonActionIds().empty()) << c.name;
    }
}

TEST_F(PatrolLeaveTest, ALocationTheCarNeverReachesEndsThePatrolAfterTheTimeout) {
    WritePatrol({{"Shop", "shop", ""}}, 3.0f);
    StartPatrolBehindTheCover();
    ASSERT_NE(patrol, nullptr);
    Seconds(0.6f);  // the road piece is handed to the spawner, which cannot place it
    EXPECT_EQ(log.Count("Spawning mission location"), 1u);
    // 2.8 s stays under the 3 s timeout; with the 2.0 s after it 4.8 s have passed, enough for the
    // timeout and the way back.
    Seconds(2.8f);
    EXPECT_EQ(LoadedCount(patrol_test::PATROL), 1u) << "not before the timeout";
    Seconds(2.0f);
    ExpectBackInTheStation("timed out");
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines().front(),
              "[MissionMediator::OnArrivalTimedOut] Location id=shop was not reached 3s after its road piece was "
              "placed; returning to the station");
    EXPECT_EQ(finished + saves, 0);
}

TEST_F(PatrolLeaveTest, ALocationReachedInTimeStopsTheTimeout) {
    // The 1 s timeout would run out well within the 3 s waited after the contact, so a patrol
    // still loaded shows that it was stopped.
    WritePatrol({{"Shop", "shop", ""}}, 1.0f);
    StartPatrolBehindTheCover();
    ASSERT_NE(patrol, nullptr);
    DriveToLocation();
    Seconds(3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(LoadedCount(patrol_test::PATROL), 1u) << "the finished screen leads on, not the timeout";
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

}  // namespace
