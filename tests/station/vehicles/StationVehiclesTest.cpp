/*
 * Runs the vehicle and driver components on hand-built objects, with stub figures that carry the
 * animation names the controllers ask for. A truck or helicopter controller turns crew events into
 * states of its spine controller, which picks the animation, and it locks the touch decoration on
 * request. The boat moves its hull over several frames instead. The driver runs to the door, hops
 * in and then reports to the vehicle through DriverEnters. Tests wire the public fields themselves
 * before they call a controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "station/characters/TestFigureData.h"
#include "station/vehicles/DriverCharacterController.h"
#include "station/vehicles/HeliSpineController.h"
#include "station/vehicles/HouseBoatController.h"
#include "station/vehicles/HouseHelicopterController.h"
#include "station/vehicles/HouseTruckController.h"
#include "station/vehicles/TruckSpineController.h"
#include "station/vehicles/VehicleIdleTouchDecoration.h"

using namespace kelvaro;
using figure_test::Playing;
using figure_test::RunFor;

namespace {

// These keys tie a figure to its stub data: the same string goes to PutFigure and then to
// MakeFigure or dataPath.
constexpr const char* VEHICLE = "test/vehicle";
constexpr const char* DRIVER = "test/driver";

// What the vehicle hears of its driver.
class RecordingVehicle : public HouseVehicleController {
public:
    // A count rather than a flag, so that a second report from the driver would fail the test too.
    int driverEntered = 0;
    void DriverEnters() override { ++driverEntered; }
};

class StationVehicles : public ::testing::Test {
protected:
    // The order matters: the world is emptied first, and the data is registered before a figure is
    // made from it. The fixed seed makes random draws, such as the driver's choice of idle, repeat
    // from run to run.
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(3);
        figure_test::PutFigure(VEHICLE, {{"drive-driver", 1}, {"drive-regular", 1}, {"chase-fast", 1},
                                         {"chase-boost", 1}, {"stand-open", 1}, {"hop-in", 1},
                                         {"hop-in-driver", 1}, {"stand-driver", 1}, {"hop-off", 1},
                                         {"hop-off-boss", 1}, {"wait-driver", 1}, {"fly", 1},
                                         {"hop-in-pilot", 1}, {"stand", 1}, {"stand-pilot", 1},
                                         {"start", 1}, {"landing", 1}, {"lights", 1}});
        figure_test::PutFigure(DRIVER, {{"idle-scratch", 1}, {"idle-nosepick", 1}, {"stand-blink", 1},
                                        {"run", 1}, {"hop-in", 1}});
        figure = figure_test::MakeFigure("Vehicle", VEHICLE);
    }
    void TearDown() override { engine::World::Get().Reset(); }

    template <class T>
    T* On(engine::GameObject* object) {
        return object->AddComponent<T>();
    }
    std::string Queued() const {
        // The entry behind the current one, read by letting the current one end.
        auto entry = figure->animationState()->GetCurrent(0);
        // This moves the real figure on, so the current animation must be checked before Queued is
        // called. The extra 0.01 s carries the state just past the end of the entry. With nothing
        // queued behind it, the same animation stays current and its own name comes back.
        figure->animationState()->Update(entry->duration() + 0.01f);
        return Playing(figure);
    }

    engine::SkeletonAnimation* figure = nullptr;
};

TEST_F(StationVehicles, TruckFigureStatesPlayTheirAnimations) {
    using S = TruckSpineController::State;
    struct Case {
        S state;
        const char* animation;
        bool loop;
    };
    const Case cases[] = {
        {S::DriveWithWheels, "drive-driver", true}, {S::DriveNormal, "drive-regular", true},
        {S::DriveFast, "chase-fast", true},         {S::DriveNitro, "chase-boost", true},
        {S::IdleOpen, "stand-open", false},         {S::HopIn, "hop-in", false},
        {S::HopInBig, "hop-in-driver", false},      {S::StopHard, "stand-driver", false},
        {S::HopOff, "hop-off", false},              {S::HopOffBoss, "hop-off-boss", false},
        {S::StandDriver, "stand-driver", false},    {S::WaitDriver, "wait-driver", false},
    };
    auto* truck = On<TruckSpineController>(engine::GameObject::Create("Truck"));
    truck->skeletonAnimation = figure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // Going through DriveNormal first puts another animation on the figure, so a row can't
        // pass on what an earlier row left behind. StopHard and StandDriver, for instance, both
        // expect stand-driver.
        truck->SetState(S::DriveNormal);
        truck->SetState(c.state);
        EXPECT_EQ(Playing(figure), c.animation);
        EXPECT_EQ(figure->animationState()->GetCurrent(0)->loop, c.loop);
    }
    // None is stored as the state but starts no animation, so the figure keeps wait-driver from
    // the last row of the table.
    truck->SetState(S::None);  // no change
    EXPECT_EQ(Playing(figure), "wait-driver");
    EXPECT_EQ(truck->state(), S::None);
}

TEST_F(StationVehicles, HelicopterFigureStatesPlayTheirAnimationsAndWhatFollows) {
    using S = HeliSpineController::State;
    struct Case {
        S state;
        const char* animation;
        bool loop;
        const char* then;  // "" when the animation simply holds
    };
    // The last column names what plays once the animation has run out. Start must lead into fly
    // and Land into stand-pilot without another SetState, while the other rows name themselves
    // because nothing follows them.
    const Case cases[] = {
        {S::Fly, "fly", true, "fly"},
        {S::HopIn, "hop-in", false, "hop-in"},
        {S::HopInPilot, "hop-in-pilot", false, "hop-in-pilot"},
        {S::Stand, "stand", false, "stand"},
        {S::StandPilot, "stand-pilot", false, "stand-pilot"},
        {S::Start, "start", false, "fly"},
        {S::Land, "landing", false, "stand-pilot"},
    };
    auto* heli = On<HeliSpineController>(engine::GameObject::Create("Heli"));
    heli->skeletonAnimation = figure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        heli->SetState(c.state);
        EXPECT_EQ(Playing(figure), c.animation);
        EXPECT_EQ(figure->animationState()->GetCurrent(0)->loop, c.loop);
        // This check comes last in the row because it advances the figure past the animation the
        // two checks above look at.
        EXPECT_EQ(Queued(), c.then);
    }
}

TEST_F(StationVehicles, ParkedTruckAndHelicopterTakeTheirCrewAndLockTheirTouch) {
    engine::GameObject* truckObject = engine::GameObject::Create("Truck");
    auto* truckFigure = On<TruckSpineController>(truckObject);
    truckFigure->skeletonAnimation = figure;
    auto* touch = On<VehicleIdleTouchDecoration>(truckObject);
    // The decoration and the spine controller work on the same figure, so both can change what it
    // plays.
    touch->spine = figure;
    touch->spineAnimationActiveId = "lights";
    touch->spineAnimationIdleId = "stand";
    auto* truck = On<HouseTruckController>(truckObject);
    truck->truckSpineController = truckFigure;
    truck->touchDecoration = touch;

    truck->CharacterEnters();
    EXPECT_EQ(Playing(figure), "hop-in");
    // The driver has an entering animation of his own, hop-in-driver on the truck and hop-in-pilot
    // on the helicopter, while other characters share hop-in.
    truck->DriverEnters();
    EXPECT_EQ(Playing(figure), "hop-in-driver");
    truck->PreventIdle();
    EXPECT_EQ(touch->state(), VehicleIdleTouchDecoration::State::Locked);

    engine::GameObject* heliObject = engine::GameObject::Create("Heli");
    auto* heliFigure = On<HeliSpineController>(heliObject);
    // The figure is reused from the truck and still shows hop-in-driver here, so the hop-in seen
    // next must come from the helicopter's own CharacterEnters.
    heliFigure->skeletonAnimation = figure;
    // This decoration gets no figure and no animation names, and locking it has to work all the
    // same.
    auto* heliTouch = On<VehicleIdleTouchDecoration>(heliObject);
    auto* heli = On<HouseHelicopterController>(heliObject);
    heli->heliSpineController = heliFigure;
    heli->touchDecoration = heliTouch;
    heli->CharacterEnters();
    EXPECT_EQ(Playing(figure), "hop-in");
    heli->DriverEnters();
    EXPECT_EQ(Playing(figure), "hop-in-pilot");
    heli->PreventIdle();
    EXPECT_EQ(heliTouch->state(), VehicleIdleTouchDecoration::State::Locked);

    bool started = false;
    // No frame runs between the call and the check, so the callback has to be made before
    // StartVehicle returns.
    heli->StartVehicle([&] { started = true; });
    EXPECT_TRUE(started);
}

TEST_F(StationVehicles, AMissingPartIsNamedAndNothingBreaks) {
    // The capture must exist before the calls whose messages it is to hold.
    engine::LogCapture log;
    auto* truck = On<HouseTruckController>(engine::GameObject::Create("Truck"));
    // Neither part is assigned. Each call has to log the class, the method, the object's name and
    // the missing field, then return, so that the next call can still be made.
    truck->CharacterEnters();
    truck->PreventIdle();
    EXPECT_TRUE(log.Contains("[HouseTruckController::CharacterEnters] Truck has no truckSpineController"));
    EXPECT_TRUE(log.Contains("[HouseTruckController::PreventIdle] Truck has no touchDecoration"));
}

TEST_F(StationVehicles, TheBoatDipsOnceUnderEachPassengerAndSwallowsADipDuringOne) {
    engine::GameObject* rest = engine::GameObject::Create("Moorings");
    rest->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::GameObject* hull = engine::GameObject::Create("Hull");
    // Hull and moorings start at the same height, 1, which makes the dip easy to read: about 0.2
    // down to 0.8, then back to exactly 1.
    hull->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* boat = On<HouseBoatController>(engine::GameObject::Create("Boat"));
    boat->container = hull;
    boat->boatContainer = rest;

    boat->CharacterEnters();
    EXPECT_TRUE(boat->isBobbing());
    float lowest = 1.0f;
    // A new passenger arrives after every frame of the dip. If those calls restarted the dip or
    // added to it, the hull could sink below 0.8 or still be moving after the wait that follows.
    // The tolerance of 0.02 allows for frames that don't land exactly on the lowest point.
    for (int frame = 0; frame < 6; ++frame) {
        engine::World::Get().RunFrame(figure_test::FRAME);
        lowest = std::min(lowest, hull->transform()->localPosition().y);
        boat->CharacterEnters();  // swallowed while the dip runs
    }
    EXPECT_NEAR(lowest, 0.8f, 0.02f);
    RunFor(0.3f);
    EXPECT_FALSE(boat->isBobbing());
    EXPECT_FLOAT_EQ(hull->transform()->localPosition().y, 1.0f);
}

TEST(DriverIdleChoice, ScratchesTwoTimesInThreeAndPicksItsNoseOtherwise) {
    struct Case {
        float r;
        const char* animation;
    };
    // 0.66 and 0.67 lie on either side of two thirds, and 0 and 1 are the ends of the range, so
    // both ends must give a valid animation.
    for (const Case c : {Case{0.0f, "idle-scratch"}, Case{0.66f, "idle-scratch"}, Case{0.67f, "idle-nosepick"},
                         Case{1.0f, "idle-nosepick"}}) {
        SCOPED_TRACE(c.r);
        EXPECT_STREQ(DriverCharacterController::IdleAnimationFor(c.r), c.animation);
    }
}

TEST_F(StationVehicles, ADriverIdlesThenRunsToTheDoorHopsInAndTellsTheVehicle) {
    engine::GameObject* container = engine::GameObject::Create("Driver");
    // The object stays inactive while its parts are wired, so that nothing on it starts before the
    // figure, door and seat are set. It is switched on once the fields are complete.
    container->SetActive(false);
    engine::SkeletonAnimation* driverFigure = On<engine::SkeletonAnimation>(container);
    driverFigure->dataPath = DRIVER;
    auto* driver = On<DriverCharacterController>(container);
    driver->skeletonAnimation = driverFigure;
    driver->characterContainer = container;
    engine::GameObject* door = engine::GameObject::Create("Door");
    door->transform()->SetPosition({2.5f, 0.0f, 0.0f});
    engine::GameObject* seat = engine::GameObject::Create("Seat");
    seat->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    driver->enterPosition = door;
    driver->inVehiclePosition = seat;
    auto* vehicle = On<RecordingVehicle>(engine::GameObject::Create("Vehicle"));
    container->SetActive(true);

    RunFor(0.05f);
    EXPECT_EQ(driver->state(), DriverCharacterController::State::Idle);
    const std::string idle = Playing(driverFigure);
    // The idle is drawn at random, so either one is accepted.
    EXPECT_TRUE(idle == "idle-scratch" || idle == "idle-nosepick") << idle;

    driver->EnterVehicle(vehicle);
    EXPECT_EQ(driver->state(), DriverCharacterController::State::EnteringVehicle);
    EXPECT_EQ(Playing(driverFigure), "run");
    EXPECT_TRUE(driverFigure->skeleton()->flipX());  // the door is to the right
    // At 4 units per second, a fifth slower, the run takes 0.625 s, and at 6 about 0.42 s. Both
    // end within 0.7 s, so the hop has begun but is less than 0.3 s old.
    RunFor(0.7f);  // 2.5 units at 5 per second, give or take a fifth
    EXPECT_EQ(Playing(driverFigure), "hop-in");
    EXPECT_EQ(vehicle->driverEntered, 0);
    // By now the hop has lasted at least 0.6 s even for the slowest run. The vehicle must have
    // been told exactly once, and not at the start of the hop, as the zero count above shows.
    RunFor(0.55f);
    EXPECT_EQ(vehicle->driverEntered, 1);
    EXPECT_EQ(driver->state(), DriverCharacterController::State::InVehicle);
    // The container holds the driver's own figure, so switching it off takes him out of sight once
    // he is in the vehicle.
    EXPECT_FALSE(container->activeSelf());
}

}  // namespace
