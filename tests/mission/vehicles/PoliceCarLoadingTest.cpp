/*
 * Covers how a police car gets into a scene. The view turns a car id into a template, loads it as
 * its child and announces it, and the connector then hands the car's parts to the scene's
 * controller, followers and gauge. The tests try both orders, a car loaded before the connector
 * wakes and one loaded after, and also the ids that cannot be loaded. Where the scene has no
 * controller of its own, the car's own controller keeps driving.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "mission/vehicles/NitroDriveController.h"
#include "mission/vehicles/NitroGaugeView.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/PoliceCarConnector.h"
#include "mission/vehicles/PoliceCarView.h"
#include "decorations/TouchTrigger.h"

using namespace kelvaro;
using Pair = PoliceCarView::PoliceCarIdAssetIdPair;
using Speed = MissionVehicleController::Speed;

namespace {

class PoliceCarLoading : public vehicles_test::VehicleFixture {
protected:
    // The map is filled in before the view wakes, and the subscription is made before a test calls
    // Setup, so the counter sees each load from the first.
    PoliceCarView* View(std::vector<Pair> map) {
        auto* view = MakeOff<PoliceCarView>("PoliceCar");
        view->carIdToAssetIdMap = std::move(map);
        view->gameObject()->SetActive(true);
        subscription = view->onNewCarLoaded.Connect([this](PoliceCarView*) { ++loaded; });
        return view;
    }
    engine::Subscription subscription;
    int loaded = 0;
};

TEST_F(PoliceCarLoading, TheViewLoadsTheCarOfItsIdOrNothingAfterOneErrorLine) {
    // The map holds three ways to fail: Beetle has no entry, Bus has two and so no unique match,
    // and Jeep names a template that does not exist.
    PoliceCarView* view = View({{PoliceCarId::Cruiser, "PoliceCarCruiser"}, {PoliceCarId::Bus, "PoliceCarBus"},
                                {PoliceCarId::Bus, "PoliceCarBeetle"}, {PoliceCarId::Jeep, "NoSuchCar"},
                                {PoliceCarId::Bike, "PoliceCarBike"}});
    view->Setup(PoliceCarId::Cruiser);
    EXPECT_TRUE(log.Contains("[PoliceCarView] Loading asset from path Prefabs/Vehicles/PoliceCars/PoliceCarCruiser"));
    ASSERT_TRUE(view->currentVehicleData);
    EXPECT_EQ(view->currentCar()->transform()->parent(), view->transform());
    EXPECT_EQ(loaded, 1);

    struct Case {
        PoliceCarId id;
        const char* line;
    };
    for (const Case c : {Case{PoliceCarId::Beetle, "[PoliceCarView] Failed to find matching asset for id=Beetle"},
                         Case{PoliceCarId::Bus, "[PoliceCarView] Failed to find matching asset for id=Bus"},
                         Case{PoliceCarId::Jeep, "Prefabs/Vehicles/PoliceCars/NoSuchCar"}}) {
        // A Ref turns false once its object is destroyed, which shows that Setup replaces the
        // loaded car even when the id is the same. The frame after Setup lets the destruction take
        // effect.
        engine::Ref<engine::GameObject> before(view->currentCar());
        log.Clear();
        view->Setup(PoliceCarId::Cruiser);
        Frames(1);
        EXPECT_FALSE(before) << c.line;  // the car loaded before is gone
        view->Setup(c.id);
        Frames(1);
        EXPECT_GE(log.Count(c.line), 1u) << c.line;
        // A failed Setup must also clear away the Cruiser loaded just before it; leaving the old
        // car in place would hide the error.
        EXPECT_FALSE(view->currentVehicleData) << c.line;
        EXPECT_EQ(view->currentCar(), nullptr) << c.line;
        EXPECT_EQ(view->transform()->childCount(), 0u) << c.line;
    }
    // One load at the top and one in each of the three rounds.
    EXPECT_EQ(loaded, 4);  // the Cruiser each time, never a car that failed
}

TEST_F(PoliceCarLoading, TheConnectorHandsEveryLoadedCarToTheScenesControllerCameraAndGauge) {
    PoliceCarView* view = View({{PoliceCarId::Cruiser, "PoliceCarCruiser"}, {PoliceCarId::Bike, "PoliceCarBike"}});
    view->Setup(PoliceCarId::Cruiser);  // loaded before the connector wakes

    auto* scene = MakeOff<PoliceCarController>("SceneController");
    auto* camera = MakeOff<ObjectFollower>("Camera");
    camera->x = true;
    camera->gameObject()->SetActive(true);
    auto* dust = MakeOff<ObjectFollower>("Effects");
    dust->x = dust->y = true;
    dust->offset = {1.0f, 2.0f, 0.0f};
    dust->gameObject()->SetActive(true);
    scene->objectFollower = camera;
    auto* gauge = MakeOff<NitroGaugeView>("Gauge");
    auto* connector = MakeOff<PoliceCarConnector>("Connector");
    connector->carView = view;
    connector->controller = scene;
    connector->objectFollowers = {camera, dust};
    connector->nitroGaugeView = gauge;
    scene->gameObject()->SetActive(true);  // no table of its own: the car's comes with the car
    connector->gameObject()->SetActive(true);

    // The first pass checks the Cruiser that was there when the connector woke. The second checks
    // the Bike that the end of the first pass loads, with the same scene objects still in use.
    for (const char* kind : {"PoliceCarCruiser", "PoliceCarBike"}) {
        VehicleData* car = view->currentVehicleData.Get();
        ASSERT_NE(car, nullptr) << kind;
        EXPECT_EQ(car->gameObject()->name(), kind);
        auto* own = car->GetComponent<PoliceCarController>();
        // The car's own controller has to be off, or two controllers would set the motors of the
        // same wheels.
        EXPECT_FALSE(own->enabled()) << kind;
        EXPECT_EQ(scene->speedData.size(), own->speedData.size()) << kind;
        EXPECT_FLOAT_EQ(scene->fastSpeed, own->fastSpeed) << kind;
        EXPECT_EQ(scene->wheelJoints, car->WheelJoints()) << kind;
        EXPECT_EQ(scene->spineController.Get(), car->spineController.Get()) << kind;
        EXPECT_EQ(scene->touchTrigger.Get(), own->touchTrigger.Get()) << kind;
        EXPECT_EQ(connector->connectedController(), scene);
        auto* nitro = car->GetComponent<NitroDriveController>();
        // The nitro is turned over to the scene's controller too; otherwise a hold would speed up
        // the controller that has just been disabled.
        EXPECT_EQ(nitro->controller.Get(), scene) << kind;
        EXPECT_EQ(nitro->nitroGaugeView.Get(), gauge) << kind;
        EXPECT_EQ(camera->target.Get(), car->vehicleRigidbody->gameObject()) << kind;
        EXPECT_EQ(dust->target.Get(), car->vehicleRigidbody->gameObject()) << kind;

        // The scene's controller drives the car, and the car's touch area drives the controller.
        Seconds(1.6f);
        EXPECT_EQ(scene->currentSpeed(), Speed::Normal) << kind;
        EXPECT_FLOAT_EQ(scene->wheelJoints.front()->motor().motorSpeed, RowSpeed(own, Speed::Normal)) << kind;
        // Raises the touch area's events directly, which tests the wiring to the scene's
        // controller without a finger or a camera.
        scene->touchTrigger->GetComponent<TouchTrigger>()->onTouchEvent.Invoke();
        EXPECT_EQ(scene->currentSpeed(), Speed::Fast) << kind;
        scene->touchTrigger->GetComponent<TouchTrigger>()->onTouchReleasedEvent.Invoke();
        EXPECT_EQ(scene->currentSpeed(), Speed::Normal) << kind;
        Seconds(1.0f);
        const engine::Vector3 body = car->vehicleRigidbody->transform()->position();
        EXPECT_FLOAT_EQ(camera->transform()->position().x, body.x + camera->offset.x) << kind;
        // The effects keep the offset of 2 set above, while the camera's offset is written by the
        // controller.
        EXPECT_FLOAT_EQ(dust->transform()->position().y, body.y + 2.0f) << kind;
        // The camera looks ahead of the car as the table says.
        EXPECT_LT(camera->offset.x, 0.0f) << kind;
        scene->SetAcceptingTouchInput(false);
        EXPECT_FALSE(scene->touchTrigger->activeSelf()) << kind;
        // Input is turned on again because this same controller takes over the next car, whose
        // touch area must be usable.
        scene->SetAcceptingTouchInput(true);

        view->Setup(PoliceCarId::Bike);  // a later car is connected the same way
    }
    // Any warning or error from loading, connecting or driving fails the test, even when the
    // values above are right.
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(PoliceCarLoading, WithoutAControllerOfItsOwnTheConnectorLetsTheCarDriveItself) {
    PoliceCarView* view = View({{PoliceCarId::Segway, "PoliceCarSegway"}});
    auto* connector = MakeOff<PoliceCarConnector>("Connector");
    connector->carView = view;
    // Here the connector wakes while the view is still empty, so it can learn of the car only from
    // the load that follows.
    connector->gameObject()->SetActive(true);
    view->Setup(PoliceCarId::Segway);
    auto* own = view->currentVehicleData->GetComponent<PoliceCarController>();
    EXPECT_EQ(connector->connectedController(), own);
    EXPECT_TRUE(own->enabled());
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Motor(own), RowSpeed(own, Speed::Normal));

    // A connector without a view must report it once on waking and not fail.
    auto* lost = MakeOff<PoliceCarConnector>("Lost");
    lost->gameObject()->SetActive(true);
    EXPECT_EQ(log.Count("[PoliceCarConnector::Awake] Lost has no carView"), 1u);
}

}  // namespace
