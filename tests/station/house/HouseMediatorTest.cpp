/*
 * Creates the house view through the shared fixture and reads the result from the alert count, the
 * house model, the log and the skins that fake vehicles record. Whatever the house takes in at its
 * start, such as the alarm delay, the localization or the vehicle list, has to be in place before
 * the house object becomes active. After that the tests move time with Seconds and Frames. The
 * model outlives a single house, so music and sky carry over from one visit to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HouseFixture.h"
#include "audio/AudioId.h"
#include "core/ids/GameIdentifiers.h"
#include "localization/Localization.h"
#include "station/vehicles/HouseVehicleController.h"

using namespace kelvaro;

namespace {

class HouseMediatorTest : public house_test::HouseFixture {};

// A parked vehicle that remembers how it was dressed.
class DressedVehicle : public HouseVehicleController {
public:
    // Keeps a copy per call and leaves the base out, so a test can tell a vehicle dressed twice
    // from one dressed once.
    void SetSkin(const CharacterSkinData& skinData) override { skins.push_back(skinData); }
    std::vector<CharacterSkinData> skins;
};

TEST_F(HouseMediatorTest, TheAlarmFallsDueOnceAfterTheDrawnDelayOnlyWhileTheSearchRuns) {
    struct Case {
        const char* name;
        House::State stateAtTimeout;
        int alerts;
    };
    for (const Case c : {Case{"search", House::State::HiddenObject, 1},
                         Case{"tutorial intro", House::State::TutorialNonInteractive, 0}}) {
        // Each case needs an untouched fixture. The framework's SetUp before the loop and its
        // TearDown after it complete these two calls to matching pairs.
        TearDown();
        SetUp();
        engine::LogCapture caseLog;
        // The delay has to be set before MakeHouse, because the timeout is taken when the mediator
        // registers.
        SetAlarmDelay(90.0f);
        MakeHouse();
        EXPECT_TRUE(caseLog.Contains("[HouseMediator::OnRegister] Setting hidden object game timeout to 90s")) << c.name;
        EXPECT_EQ(model()->state, House::State::HiddenObject) << c.name;
        // A new house always starts in HiddenObject here, so the case's state is written
        // afterwards, with the timer already running. What counts is the state at the moment of
        // expiry.
        model()->state = c.stateAtTimeout;

        // 89.5 s is just short of the 90 s delay and the next second leads to 90.5 s, so the alert
        // is pinned to that window.
        Seconds(89.5f);
        EXPECT_EQ(alerts, 0) << c.name;
        Seconds(1.0f);
        EXPECT_EQ(alerts, c.alerts) << c.name;
        EXPECT_EQ(caseLog.Count("[HouseMediator::OnAlertTimerFinished] Triggering alert"),
                  static_cast<std::size_t>(c.alerts))
            << c.name;
        // The timer never rearms itself, not even when the search runs again.
        model()->state = House::State::HiddenObject;
        // The clock ends at 190.5 s, beyond a second period of 90 s, so a rearmed timer would
        // show. For the tutorial case it also shows that a missed alarm is not made up later.
        Seconds(100.0f);
        EXPECT_EQ(alerts, c.alerts) << c.name;
    }
}

TEST_F(HouseMediatorTest, AnAlarmThatFallsDueUnderAPopupWaitsForTheNextPopupChangeAndComesOnce) {
    SetAlarmDelay(5.0f);
    MakeHouse();
    ui()->AddActivePopup();
    // The 5 s timer runs out while the popup is open. The log line proves that it fired, although
    // no alert has gone out yet.
    Seconds(6.0f);
    EXPECT_TRUE(log.Contains("[HouseMediator::OnAlertTimerFinished] Triggering alert"));
    EXPECT_EQ(alerts, 0);
    Seconds(10.0f);
    EXPECT_EQ(alerts, 0);

    // The held alert comes within this call, without a frame in between. The second popup then
    // shows that it was used up.
    ui()->RemoveActivePopup();
    EXPECT_EQ(alerts, 1);
    ui()->AddActivePopup();
    ui()->RemoveActivePopup();
    EXPECT_EQ(alerts, 1);
}

TEST_F(HouseMediatorTest, EveryStationStartShowsTheNextSkyAndKeepsTheChosenMusic) {
    std::vector<SkyBackgroundId> skies;
    for (int visit = 0; visit < 3; ++visit) {
        MakeHouse();
        skies.push_back(model()->currentSkyBackground);
        // Just the first visit changes the music, from the main track to MusicHouse02. The two
        // later starts must leave that choice alone.
        if (visit == 0) house->OnSwitchBackgroundMusic();
        engine::GameObject::Destroy(house->gameObject());
        Frames(1);
    }
    // The first start already steps on, so Blue comes third and not first.
    EXPECT_EQ(skies, (std::vector<SkyBackgroundId>{SkyBackgroundId::Yellow, SkyBackgroundId::Pink, SkyBackgroundId::Blue}));
    EXPECT_EQ(model()->currentBackgroundMusic, AudioId::MusicHouse02);

    // A value outside the fixed list starts it again.
    model()->currentSkyBackground = SkyBackgroundId::None;
    MakeHouse();
    EXPECT_EQ(model()->currentSkyBackground, SkyBackgroundId::Blue);
}

TEST_F(HouseMediatorTest, TheRadioStepsThroughTheThreeTracksWithItsSoundEachTime) {
    MakeHouse();
    ASSERT_EQ(model()->currentBackgroundMusic, AudioId::BackgroundMusicMain);
    // Four presses for three tracks, so that the last one proves the step from the main track back
    // to MusicHouse02.
    const std::vector<AudioId> expected{AudioId::MusicHouse02, AudioId::MusicHouse03, AudioId::BackgroundMusicMain,
                                        AudioId::MusicHouse02};
    for (std::size_t press = 0; press < expected.size(); ++press) {
        house->OnSwitchBackgroundMusic();
        EXPECT_EQ(model()->currentBackgroundMusic, expected[press]) << press;
        EXPECT_EQ(log.Count("Requested to play ChangeRadioStation"), press + 1);
    }
    // MusicHouse02 is reached by the first and fourth press, MusicHouse03 by the second alone.
    EXPECT_EQ(log.Count("[HouseMediator::OnSwitchBackgroundMusic] Switching background music to MusicHouse02"), 2u);
    EXPECT_EQ(log.Count("[HouseMediator::OnSwitchBackgroundMusic] Switching background music to MusicHouse03"), 1u);
}

TEST_F(HouseMediatorTest, TheStartDressesEveryParkedDriverAndLiftsTheCover) {
    Bound<Localization>()->uniformId = CharacterUniformId::Uniform3;
    Bound<Localization>()->regionId = LocalizationRegionId::Asia;
    auto* truck = engine::GameObject::Create("Truck")->AddComponent<DressedVehicle>();
    auto* boat = engine::GameObject::Create("Boat")->AddComponent<DressedVehicle>();
    int hides = 0;
    // Subscribed before the house starts, otherwise a hide event sent during its start would be
    // missed.
    subscriptions += context->dispatcher().AddHandler<EventId::UI_TRANSITION_HIDE>([&hides] { ++hides; });
    auto* object = engine::GameObject::Create("House");
    // The object stays inactive while the list is filled, because activation starts the view and
    // the view dresses the listed vehicles then.
    object->SetActive(false);
    house = object->AddComponent<HouseView>();
    house->vehicles = {{MissionVehicleId::Truck, truck, nullptr, nullptr},
                       {MissionVehicleId::Helicopter, nullptr, nullptr, nullptr},
                       {MissionVehicleId::Boat, boat, nullptr, nullptr}};
    object->SetActive(true);
    Frames(2);

    for (DressedVehicle* vehicle : {truck, boat}) {
        ASSERT_EQ(vehicle->skins.size(), 1u) << vehicle->name();
        EXPECT_EQ(vehicle->skins[0].uniform, CharacterUniformId::Uniform3);
        EXPECT_EQ(vehicle->skins[0].region, LocalizationRegionId::Asia);
    }
    EXPECT_TRUE(log.Contains("[HouseView::Setup] \"House\" vehicles[1] has no vehicle"));
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(mediator()->acceptingInput());
}

TEST_F(HouseMediatorTest, AVehicleIsFoundOnlyWhenTheListHoldsItExactlyOnce) {
    auto* truck = engine::GameObject::Create("Truck")->AddComponent<DressedVehicle>();
    auto* spare = engine::GameObject::Create("Spare")->AddComponent<DressedVehicle>();
    const std::vector<HouseView::VehicleDriverData> list{{MissionVehicleId::Truck, truck, nullptr, nullptr},
                                                         {MissionVehicleId::Boat, truck, nullptr, nullptr},
                                                         {MissionVehicleId::Boat, spare, nullptr, nullptr}};
    struct Case {
        MissionVehicleId id;
        bool found;
    };
    for (const Case c : {Case{MissionVehicleId::Truck, true}, Case{MissionVehicleId::Car, false},
                         Case{MissionVehicleId::Boat, false}}) {
        engine::LogCapture caseLog;
        const HouseView::VehicleDriverData* entry = HouseView::FindVehicleDriver(list, c.id);
        EXPECT_EQ(entry != nullptr, c.found) << static_cast<int>(c.id);
        if (entry) {
            EXPECT_EQ(entry->vehicle.Get(), truck);
        }
        EXPECT_EQ(caseLog.Count("[HouseView::StartVehicle] Failed to find vehicle/driver for vehicleId="), c.found ? 0u : 1u)
            << static_cast<int>(c.id);
    }
}

}  // namespace
