/*
 * Shows police cars in a garage view, switches them by touch and sends the shown one out through a
 * car controller. The garage helper writes the selected car into the mission and fills the view
 * before activating it, since the first car comes from both. A touch starts a change that takes
 * time, so the tests let about a second pass before they look at the new car. The controller
 * follows the garage's current vehicle, which ties the two halves together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "mission/Mission.h"
#include "station/rooms/GarageMediator.h"
#include "station/rooms/GarageView.h"
#include "station/vehicles/HouseCarController.h"

using namespace kelvaro;
using Pair = GarageView::PoliceCarIdAssetIdPair;

namespace {

class GarageTest : public screens_test::ScreenSceneFixture {
protected:
    // Replaces the asset root alone; the data root is handed back as it was.
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        // The car templates of these tests sit beside this file.
        engine::Resources::SetRoots(engine::Resources::dataRoot(),
                                    (std::filesystem::path(__FILE__).parent_path() / "assets").string());
    }
    // The object stays inactive until the selection, container and map are set. The view is also
    // kept in the garage field, on which mediator() and carShown() depend, so call this before
    // either of them.
    GarageView* Garage(std::vector<Pair> map, PoliceCarId selected) {
        Bound<Mission>()->selectedPoliceCar = selected;
        auto* object = engine::GameObject::Create("Garage");
        object->SetActive(false);
        container = engine::GameObject::Create("CarContainer", object->transform());
        garage = object->AddComponent<GarageView>();
        garage->carContainer = container;
        garage->carIdToAssetIdMap = std::move(map);
        object->SetActive(true);
        Frames(1);
        return garage;
    }
    GarageMediator* mediator() { return MediatorOf<GarageMediator>(garage); }
    std::string carShown() const {
        // An empty garage gives "none", so a test can compare names without a null check.
        engine::GameObject* car = garage->currentVehicle.Get();
        return car ? car->name() : "none";
    }

    GarageView* garage = nullptr;
    engine::GameObject* container = nullptr;
};

// The configured order starts Beetle, Bus, ... and ends with the Bike.
const std::vector<Pair> CARS{{PoliceCarId::Beetle, "Beetle"}, {PoliceCarId::Bus, "Bus"},
                             {PoliceCarId::Cruiser, "Cruiser"}, {PoliceCarId::Bike, "Bike"}};

TEST_F(GarageTest, TheSelectedCarIsShownWithAFreshDriverAtEveryVisit) {
    Garage(CARS, PoliceCarId::Cruiser);
    EXPECT_EQ(carShown(), "Cruiser");
    EXPECT_EQ(garage->currentVehicle->transform()->parent(), container->transform());
    EXPECT_TRUE(log.Contains("[GarageView] Loading asset from path Prefabs/Vehicles/Station/Cruiser"));
    EXPECT_TRUE(mediator()->acceptingInput());
    // The test does not fix who drives, just that somebody has been chosen.
    EXPECT_NE(Bound<Mission>()->selectedPoliceCarDriver, CharacterId::None);
}

TEST_F(GarageTest, ThePoliceCarThatLeavesIsTheOneShownLastAndReportsWhenItIsOffScreen) {
    Garage(CARS, PoliceCarId::Beetle);
    auto* car = engine::GameObject::Create("PoliceCar");
    car->SetActive(false);
    auto* controller = car->AddComponent<HouseCarController>();
    auto* offScreen = engine::GameObject::Create("OffScreen");
    offScreen->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    controller->offScreenPosition = offScreen;
    controller->garageView = garage;
    car->SetActive(true);
    Frames(1);
    // The test never sets carContainer; the controller takes it from the garage's current vehicle.
    EXPECT_EQ(controller->carContainer.Get(), garage->currentVehicle.Get());

    garage->OnCarTrigger();
    Seconds(1.2f);
    ASSERT_EQ(carShown(), "Bus");
    // After the change the controller must hold the Bus. Had it kept its first reference, it would
    // drive out the Beetle that is no longer shown.
    EXPECT_EQ(controller->carContainer.Get(), garage->currentVehicle.Get());

    bool started = false;
    controller->StartVehicle([&started] { started = true; });
    EXPECT_TRUE(log.Contains("[HouseCarController::StartVehicle] STARTING VEHICLE"));
    // The callback has to come between 3.9 s and 4.1 s after the start, so both an early and a
    // late report fail.
    Seconds(3.9f);
    EXPECT_FALSE(started);
    Seconds(0.2f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(garage->currentVehicle->transform()->position().x, 20.0f);
}

TEST_F(GarageTest, TouchesWhileTheCarChangesAreIgnoredAndTheLastCarWrapsToTheFirst) {
    struct Case {
        PoliceCarId shown;
        const char* next;
        PoliceCarId selected;
    };
    // The first case is an ordinary step, the second starts at the last car and must come round to
    // the first.
    for (const Case c : {Case{PoliceCarId::Beetle, "Bus", PoliceCarId::Bus},
                         Case{PoliceCarId::Bike, "Beetle", PoliceCarId::Beetle}}) {
        TearDown();
        SetUp();
        engine::LogCapture caseLog;
        Garage(CARS, c.shown);
        garage->OnCarTrigger();
        Frames(5);
        // This touch and the one after it fall 5 and 10 frames into the change. If either were
        // queued or restarted it, the car shown or the single switch sound below would differ.
        garage->OnCarTrigger();
        Frames(5);
        garage->OnCarTrigger();
        EXPECT_FALSE(mediator()->acceptingInput()) << c.next;
        Seconds(1.2f);
        EXPECT_EQ(carShown(), c.next);
        EXPECT_EQ(Bound<Mission>()->selectedPoliceCar, c.selected) << c.next;
        EXPECT_EQ(caseLog.Count("Requested to play CarSwitchSound"), 1u) << c.next;
        // After the change the container has to be back at its resting height, or the next car
        // would stand displaced.
        EXPECT_FLOAT_EQ(container->transform()->localPosition().y, 0.0f) << c.next;
        EXPECT_TRUE(mediator()->acceptingInput()) << c.next;
    }
}

TEST_F(GarageTest, ACarTheMapDoesNotHoldExactlyOnceLeavesTheGarageEmptyAndTheCarStillReports) {
    struct Case {
        const char* name;
        std::vector<Pair> map;
    };
    // In the first map Bike directly follows Beetle, yet the step still asks for the Bus: the
    // order of cars does not come from this map.
    for (const Case& c : {Case{"none", {{PoliceCarId::Beetle, "Beetle"}, {PoliceCarId::Bike, "Bike"}}},
                          Case{"two", {{PoliceCarId::Beetle, "Beetle"},
                                       {PoliceCarId::Bus, "Bus"},
                                       {PoliceCarId::Bus, "Bike"},
                                       {PoliceCarId::Bike, "Bike"}}}}) {
        TearDown();
        SetUp();
        engine::LogCapture caseLog;
        Garage(c.map, PoliceCarId::Beetle);
        auto* car = engine::GameObject::Create("PoliceCar");
        car->SetActive(false);
        auto* controller = car->AddComponent<HouseCarController>();
        // No off-screen position is given here, and the report is still expected after the usual 4
        // s.
        controller->garageView = garage;
        car->SetActive(true);
        Frames(1);
        ASSERT_EQ(carShown(), "Beetle") << c.name;

        garage->OnCarTrigger();  // on to the Bus, which the map holds no or two times
        Seconds(1.0f);
        EXPECT_EQ(caseLog.Count("[GarageView] Failed to find matching asset for id=Bus"), 1u) << c.name;
        EXPECT_EQ(carShown(), "none") << c.name;
        // The selection stays on the last car that could be shown, not on the one that failed.
        EXPECT_EQ(Bound<Mission>()->selectedPoliceCar, PoliceCarId::Beetle) << c.name;
        // Gives the removed Beetle a frame to leave the container before its children are counted.
        Frames(1);
        EXPECT_EQ(container->transform()->childCount(), 0u) << c.name;

        // Sent out without a car, the police car still reports after its drive, so the mission goes on.
        bool started = false;
        controller->StartVehicle([&started] { started = true; });
        Seconds(3.9f);
        EXPECT_FALSE(started) << c.name;
        Seconds(0.2f);
        EXPECT_TRUE(started) << c.name;
    }
}

}  // namespace
