// Leaving the station from the alarm desk: once per visit, shared with the house's home button and
// back key, behind the transition; a car that cannot be found leaves nothing and no way out shut.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "AlertFixture.h"
#include "config/Configuration.h"
#include "core/scenes/SceneNames.h"
#include "station/camera/CameraControllerHouseView.h"

using namespace kelvaro;

namespace {

// Tries the ways out of the station against the single leave that House hands out through
// TryStartLeaving. The first caller gets it, and later callers are turned away until the visit is
// over. The tests call the desk's handlers directly, then let the clock run and count transitions
// and loaded scenes. The last test needs no scene and checks how the mission is chosen for the
// chase that follows.
class StationLeaveTest : public alert_test::AlertFixture {
protected:
    CameraControllerHouseView* camera() { return ViewAt<CameraControllerHouseView>("AlertFixture/Camera"); }
};

TEST_F(StationLeaveTest, EveryWayOutTakesTheVisitsOneLeaveAndShowsOneTransition) {
    struct Case {
        const char* name;
        std::function<void(StationView*)> leave;
        const char* scene;
    };
    const auto car = [](StationView* v) { v->OnCarTouched(); };
    // The back key's case ignores the desk it is given and presses the key, so it also proves that
    // the desk's back action is registered. It has to end at home, as the exit does.
    for (const Case& c : {Case{"car", car, SceneNames::PATROL},
                          Case{"exit", [](StationView* v) { v->OnExit(); }, SceneNames::Home},
                          Case{"wanted poster", [](StationView* v) { v->OnWantedTouched(); }, SceneNames::WANTED},
                          Case{"back key", [](StationView*) { PressBack(); }, SceneNames::Home}}) {
        TearDown();
        SetUp();
        log.Clear();
        LoadDesk();
        c.leave(desk);
        EXPECT_TRUE(house()->isLeaving()) << c.name;
        // Asking is itself an attempt to take the leave, so this would use it up if the way out
        // had not done so already.
        EXPECT_FALSE(house()->TryStartLeaving()) << c.name << ": home may not load a second scene";
        // Every other way out now does nothing.
        desk->OnCarTouched();
        desk->OnExit();
        desk->OnWantedTouched();
        Seconds(3.0f);
        EXPECT_EQ(log.Count(alert_test::TRANSITION), 1u) << c.name;
        // Counts instead of asking whether the scene is loaded, because a second load of the same
        // scene would otherwise pass unseen.
        EXPECT_EQ(LoadedCount(c.scene), 1u) << c.name;
        EXPECT_FALSE(IsLoaded(alert_test::FIXTURE_SCENE)) << c.name;
        // The back key's action has to go with the station, or a later press would reach a desk
        // that is no longer there.
        EXPECT_FALSE(ui()->HasBackButtonAction(StationMediator::BACK_BUTTON_ACTION_ID)) << c.name;
    }
}

TEST_F(StationLeaveTest, TheCarIsRefusedWhileTheHouseIsLeaving) {
    LoadDesk();
    // Only the leave is taken and no scene load follows, so a transition in the log could only
    // come from the desk.
    ASSERT_TRUE(house()->TryStartLeaving());  // home or the back key, in the house
    desk->OnCarTouched();
    desk->OnExit();
    Seconds(2.0f);
    EXPECT_EQ(log.Count(alert_test::TRANSITION), 0u);
    // The refusal must come before the first effect of the touch: no engine sound, no camera lock
    // and the car's trigger still on.
    EXPECT_EQ(log.Count("Requested to play TruckAccelerate"), 0u);
    EXPECT_EQ(camera()->lockCount(), 0) << "the car did not start";
    EXPECT_TRUE(Active("AlertFixture/CarTrigger"));
    EXPECT_TRUE(log.Contains("[StationMediator::HandleCarTouched] The station is already leaving"));
    EXPECT_TRUE(IsLoaded(alert_test::FIXTURE_SCENE));
}

TEST_F(StationLeaveTest, TheCarLeavesWithTheCameraLockedOnItAndSetsUpTheMission) {
    LoadDesk();
    desk->OnCarTouched();
    EXPECT_TRUE(log.Contains("Requested to play TruckAccelerate"));
    // No frame has run since the touch, so the sound, the lock, the camera's node and the hidden
    // trigger must be set within the call.
    EXPECT_EQ(camera()->lockCount(), 1);
    EXPECT_EQ(camera()->currentNode(), ViewAt<CameraNode>("AlertFixture/Garage"));
    EXPECT_FALSE(Active("AlertFixture/CarTrigger"));
    EXPECT_EQ(desk->currentVehicleDriver().id, MissionVehicleId::Car);
    // Choosing the gangster waits for the transition to cover the screen; three seconds later it
    // has been done.
    EXPECT_EQ(mission()->selectedMissionGangster, CharacterId::None) << "the mission is set up behind the cover";
    Seconds(3.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::PATROL));
    EXPECT_NE(mission()->selectedMissionGangster, CharacterId::None);
}

TEST_F(StationLeaveTest, TheCarLeavingSilencesARingingPhone) {
    LoadDesk();
    mediator()->SetUpEvent({1.0f, std::numeric_limits<float>::max()});
    Seconds(1.1f);
    ASSERT_TRUE(alert()->isRinging());
    desk->OnCarTouched();
    // Checked besides the hidden objects: the call itself has to be called off, or it could start
    // ringing again during the drive. No frame runs in between, so this too happens within the
    // touch.
    EXPECT_FALSE(alert()->shouldRunPhoneCall());
    EXPECT_FALSE(Active("AlertFixture/Desk/Ringing"));
    EXPECT_FALSE(Active("AlertFixture/Desk/Answer"));
    EXPECT_TRUE(log.Contains("Stopping loop id=TelephoneRings"));
}

TEST_F(StationLeaveTest, WithoutASingleCarNothingLeavesButTheHouseStillGoesHome) {
    struct Case {
        const char* name;
        int entries;
    };
    for (const Case& c : {Case{"no Car entry", 0}, Case{"two Car entries", 2}}) {
        TearDown();
        SetUp();
        log.Clear();
        LoadDesk();
        // A copy, taken before the list is overwritten below. The fixture's desk must have at
        // least one vehicle for this.
        StationView::VehicleDriverData entry = desk->vehicles.front();
        desk->vehicles.assign(static_cast<std::size_t>(c.entries), entry);
        // A boat keeps the list from being empty, so the search has to go by the vehicle's id and
        // may not take whatever comes first.
        if (c.entries == 0) {
            entry.id = MissionVehicleId::Boat;
            desk->vehicles.push_back(entry);
        }
        desk->OnCarTouched();
        // The second touch must not search again: the failure is logged once, because the desk
        // stopped taking input at the first touch.
        desk->OnCarTouched();
        desk->OnExit();
        Seconds(2.0f);
        EXPECT_EQ(log.Count("[HouseView::StartVehicle] Failed to find vehicle/driver for vehicleId=Car"), 1u) << c.name;
        EXPECT_EQ(log.Count(alert_test::TRANSITION), 0u) << c.name;
        EXPECT_EQ(camera()->lockCount(), 0) << c.name;
        EXPECT_TRUE(IsLoaded(alert_test::FIXTURE_SCENE)) << c.name;
        EXPECT_FALSE(mediator()->acceptingInput()) << c.name;
        // The failed car must not have used up the visit's leave, so the first request for it
        // still succeeds here.
        EXPECT_TRUE(house()->TryStartLeaving()) << c.name << ": the home button is still a way out";
    }
}

TEST(StationMissionSetUp, TheGangsterStaysUntilCaughtAndTheSceneryIsDrawnEveryTime) {
    Mission mission;
    Configuration configuration;
    // With only two sceneries the second draw is certain to differ from the first, which makes the
    // check below independent of the seed.
    configuration.mission.availableSceneries = RandomList<SceneryId>{SceneryId::Forest, SceneryId::Desert};
    StationMediator::SetUpMission(mission, configuration);
    const CharacterId gangster = mission.selectedMissionGangster;
    const GangsterCarId car = mission.selectedGangsterCar;
    ASSERT_NE(gangster, CharacterId::None);
    const SceneryId first = mission.selectedScenery;
    // No catch lies between the two calls, so the gangster and the car have to stay while the
    // scenery moves on.
    StationMediator::SetUpMission(mission, configuration);
    EXPECT_EQ(mission.selectedMissionGangster, gangster);
    EXPECT_EQ(mission.selectedGangsterCar, car);
    EXPECT_NE(mission.selectedScenery, first) << "the two sceneries come one after the other";
    // A catch asks for a new one: the shuffle bag hands out another gangster before this one again.
    mission.AddRecentGangster(gangster);
    StationMediator::SetUpMission(mission, configuration);
    EXPECT_NE(mission.selectedMissionGangster, gangster);
    // The set-up has to lower the flag again, or the next one would swap a gangster who is still
    // at large.
    EXPECT_FALSE(mission.shouldSpawnNewGangster);
}

}  // namespace
