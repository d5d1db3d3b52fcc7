// The real station driven by touches: the telephone rings, the desk officer answers, the alarm
// wails and the camera swoops to the garage; the police car's touch sends it out to the patrol.
// The jail's cells show the caught crooks, and a full jail breaks out into the chase on foot.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "AlertFixture.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "core/scenes/SceneNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/alert/GangsterStationView.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/house/HouseView.h"

using namespace kelvaro;

namespace {

// Plays the real station through on a simulated clock and judges it by the log, the switched-on
// objects and the camera's node. Three tests go through LoadDesk, which loads the persistent
// interface first and then the station. The two event tests then overwrite the drawn times with
// SetUpEvent, so that the call or the breakout comes at a known second. Their waits add up along
// one timeline, so changing one Seconds value moves the later checks of that test too. The cells
// test loads the scenes itself, because it needs particular crooks in a particular order.
constexpr float NEVER = std::numeric_limits<float>::max();
const std::string DESK = "Station/Station/Rooms/Reception/Furniture/FrontDesk";
const std::string CELLS = "Station/Station/Rooms/Cells/Furniture";

class StationAlertSceneTest : public alert_test::AlertFixture {
protected:
    CameraControllerHouseView* camera() { return ViewAt<CameraControllerHouseView>("Station/Camera"); }
    static engine::GameObject* Find(const std::string& path) { return engine::ScriptDriver::FindObject(path); }
    // Reads what plays on track 0 and gives an empty string when the track is idle, so a
    // comparison then fails instead of crashing. The figure itself is not checked for null: the
    // station must be loaded before this is called.
    static std::string OfficerAnimation() {
        auto* figure = Find(DESK + "/DeskOfficer/Figure")->GetComponent<engine::SkeletonAnimation>();
        const auto entry = figure->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : std::string{};
    }
};

TEST_F(StationAlertSceneTest, TheCallTheAlarmAndTheCarToThePatrol) {
    LoadDesk(alert_test::STATION_SCENE);
    // The jail is empty and the break is set to the largest float, so the call at 10 s is the one
    // event that can come.
    mediator()->SetUpEvent({10.0f, NEVER});
    Seconds(10.2f);
    ASSERT_TRUE(alert()->isRinging());
    EXPECT_EQ(OfficerAnimation(), "sit-ring");
    EXPECT_TRUE(Active(DESK + "/Ringing"));

    Tap(DESK + "/AnswerTrigger");
    EXPECT_FALSE(Active(DESK + "/AnswerTrigger"));
    EXPECT_FALSE(Active(DESK + "/Ringing"));
    EXPECT_TRUE(log.Contains("Requested to play TelephonePickUp"));
    // From here the times count from the tap: the camera is at the telephone after 1.2 s, back at
    // the overview with the alarm on after 4.2 s, and at the garage after 5.8 s.
    Seconds(1.2f);
    EXPECT_EQ(camera()->currentNode(), ViewAt<CameraNode>("Station/StationAlert/PhoneNode"));
    EXPECT_EQ(OfficerAnimation(), "sit-pick-up");
    EXPECT_TRUE(log.Contains("Starting loop id=TelephoneTalk"));
    Seconds(3.0f);
    EXPECT_TRUE(log.Contains("Starting loop id=StationAlert"));
    EXPECT_TRUE(Shown("Station/StationAlert/AlertLights"));
    EXPECT_EQ(camera()->currentNode(), camera()->overviewNode.Get());
    Seconds(1.6f);
    EXPECT_EQ(camera()->currentNode(), ViewAt<CameraNode>("Station/Station/Rooms/Garage/Node"));
    Seconds(1.6f);

    Tap("Station/Station/Rooms/Garage/Furniture/CarShadow/Touch");
    EXPECT_TRUE(log.Contains("Requested to play TruckAccelerate"));
    EXPECT_TRUE(log.Contains("[HouseCarController::StartVehicle] STARTING VEHICLE"));
    EXPECT_FALSE(Active("Station/Station/Rooms/Garage/NextCar"));
    EXPECT_FALSE(Active("Station/StationAlert/AlertLights/CarHint")) << "the arrow goes with the car";
    // The leave is taken at the touch itself, seconds before the transition shows. That is what
    // makes the home button harmless during the drive.
    EXPECT_TRUE(house()->isLeaving());
    // Home, pressed while the car drives off, no longer leaves.
    ViewAt<HouseView>("Station/House")->OnHome();
    Seconds(3.5f);
    EXPECT_EQ(log.Count(alert_test::TRANSITION), 0u) << "the car is still on its way out";
    // The transition has to fall between 3.5 and 6.5 s after the car's touch. A count of exactly
    // one also proves that the home button did not add its own.
    Seconds(3.0f);
    EXPECT_EQ(log.Count(alert_test::TRANSITION), 1u);
    EXPECT_TRUE(IsLoaded(SceneNames::PATROL));
    EXPECT_FALSE(IsLoaded(alert_test::STATION_SCENE));
    EXPECT_EQ(LoadedCount(SceneNames::Home), 0u);
    // The alarm is a loop and would wail on over the patrol if leaving did not stop it.
    EXPECT_TRUE(log.Contains("Stopping loop id=StationAlert"));
}

TEST_F(StationAlertSceneTest, TheMusicTheRadioChoseLastIsTheOneHeard) {
    // Set before the scene loads, so that the station already finds the choice when it starts its
    // music.
    house()->currentBackgroundMusic = AudioId::MusicHouse02;
    LoadDesk(alert_test::STATION_SCENE);
    // The clip is read only after three seconds, so a default track that replaced the chosen one
    // during the opening would be caught.
    Seconds(3.0f);
    const AudioServiceComponent* audio = AudioService::instance()->component();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->backgroundSource(), nullptr);
    ASSERT_NE(audio->backgroundSource()->clip(), nullptr);
    // Only the name is searched for in the path, so the clip's folder and file type may change
    // freely.
    EXPECT_NE(audio->backgroundSource()->clip()->path().find("MusicHouse02"), std::string::npos)
        << audio->backgroundSource()->clip()->path();
}

TEST_F(StationAlertSceneTest, TheCellsShowTheCaughtCrooksOldestFirst) {
    // LoadDesk is no use here: it overwrites the list with copies of one crook, and the order
    // could not be told from that.
    mission()->gangstersCaught = {CharacterId::Gustav, CharacterId::Gisela, CharacterId::Garry};
    // Kept for the last check: filling the cells may only read the list, never reorder or empty
    // it.
    const std::vector<CharacterId> caught = mission()->gangstersCaught;
    if (!IsLoaded(SceneNames::PERSISTENT_UI)) Load(SceneNames::PERSISTENT_UI);
    Load(alert_test::STATION_SCENE);
    Frames(3);
    // In the order of the list above, so entry i is the skin expected in cell i.
    const char* skins[] = {"charGUSTAVy", "charGISELAx", "charGARRYy"};
    for (int i = 0; i < 5; ++i) {
        const std::string cell = CELLS + "/Cell" + std::to_string(i) + "/Inmate";
        engine::GameObject* inmate = Find(cell);
        ASSERT_NE(inmate, nullptr) << cell;
        // Three crooks fill cells 0 to 2. The inmates of cells 3 and 4 must exist as objects but
        // stay switched off.
        EXPECT_EQ(inmate->activeSelf(), i < 3) << cell;
        if (i >= 3) continue;
        auto* view = inmate->GetComponent<GangsterStationView>();
        ASSERT_NE(view->skeletonAnimation.Get(), nullptr) << cell;
        EXPECT_EQ(view->skeletonAnimation->skeleton()->skin()->name(), skins[i]) << cell;
        EXPECT_TRUE(view->skeletonAnimation->gameObject()->activeSelf()) << cell;
        int shown = 0;
        // Counts the children's own switches: a second body left on would stand inside the right
        // one, and the skin check alone would miss it.
        for (engine::Transform* child : inmate->transform()->children()) shown += child->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << cell << ": one figure, of the crook's body";
    }
    EXPECT_EQ(mission()->gangstersCaught, caught);
}

TEST_F(StationAlertSceneTest, AFullJailBreaksOutIntoTheChaseOnFoot) {
    LoadDesk(alert_test::STATION_SCENE, 5);
    // Five crooks fill the jail, so it breaks at the earlier of the two times, 11 s, although that
    // is the telephone's.
    mediator()->SetUpEvent({11.0f, 14.0f});
    Seconds(11.1f);
    EXPECT_TRUE(log.Contains(alert_test::BREAKS_OUT));
    EXPECT_TRUE(mission()->gangstersCaught.empty());
    // About 3.1 s into the breakout. The first, last and middle cells are sampled, to show that it
    // reaches along the whole row.
    Seconds(3.0f);
    EXPECT_TRUE(Active(CELLS + "/Smoke"));
    EXPECT_FALSE(Active(CELLS + "/Cell0/Bars"));
    EXPECT_TRUE(Active(CELLS + "/Cell4/BarsBroken"));
    EXPECT_FALSE(Active(CELLS + "/Cell2/Inmate"));
    Seconds(2.0f);
    // Shown also needs the parents switched on, where Active asks for the object's own switch
    // alone.
    EXPECT_TRUE(Shown("Station/StationAlert/BreakOutLights"));
    EXPECT_FALSE(Shown("Station/StationAlert/AlertLights")) << "no arrow to the car: the chase follows by itself";
    Seconds(8.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::CHASE_ON_FOOT));
    EXPECT_FALSE(IsLoaded(alert_test::STATION_SCENE));
}

}  // namespace
