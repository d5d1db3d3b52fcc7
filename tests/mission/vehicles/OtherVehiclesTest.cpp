/*
 * Checks the truck, its rear door, the helicopter and the boat, each built by hand from small
 * parts instead of a template. A test joins the parts while the vehicle is inactive, wakes it,
 * gives a command and runs time forward. What must change at once, such as a state or an
 * animation, is read straight after the command. Motor speeds, heights and camera offsets move
 * gradually and are read after a wait.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "decorations/TouchFollower.h"
#include "decorations/WaveMover.h"
#include "mission/vehicles/MissionBoatController.h"
#include "mission/vehicles/MissionHeliController.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/TruckController.h"
#include "mission/vehicles/TruckDoorDecoration.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/vehicles/HeliSpineController.h"
#include "station/vehicles/TruckSpineController.h"

using namespace kelvaro;
using Speed = MissionVehicleController::Speed;

namespace {

class OtherVehicles : public vehicles_test::VehicleFixture {
protected:
    // A small vehicle of a body on two wheels, as a scene would build the truck or the boat.
    std::vector<engine::Ref<engine::WheelJoint2D>> Wheels(float x) {
        engine::GameObject* body = Make("Body", {x, 0.8f});
        body->AddComponent<engine::Rigidbody2D>()->SetMass(20.0f);
        body->AddComponent<engine::BoxCollider2D>()->SetSize({3.0f, 0.6f});
        std::vector<engine::Ref<engine::WheelJoint2D>> joints;
        for (float dx : {-1.2f, 1.2f}) {
            // The wheel's centre lies one radius, 0.4, above y = 0, so it starts out just touching
            // that height.
            engine::GameObject* wheel = Make("Wheel", {x + dx, 0.4f});
            wheel->AddComponent<engine::Rigidbody2D>();
            wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
            auto* joint = body->AddComponent<engine::WheelJoint2D>();
            // The anchor is in the body's own space: 0.8 - 0.4 = 0.4 is the height of the wheel's
            // centre, and dx is shared with the wheel. Change one of these numbers without the
            // others and the joint starts out stretched.
            joint->SetAnchor({dx, -0.4f});
            joint->SetConnectedBody(wheel->GetComponent<engine::Rigidbody2D>());
            joint->SetMotor({0.0f, 200.0f});
            joints.emplace_back(joint);
        }
        return joints;
    }
    static engine::SkeletonAnimation* Figure(const std::string& name, const std::string& data) {
        auto* figure = MakeOff<engine::SkeletonAnimation>(name);
        // The path must be there before the object wakes, so that the figure has its data when it
        // starts.
        figure->dataPath = data;
        figure->gameObject()->SetActive(true);
        return figure;
    }
    static std::string Playing(engine::SkeletonAnimation* figure) {
        const auto entry = figure->animationState()->GetCurrent(0);
        // Nothing on track 0 gives an empty name, so a comparison with an animation fails plainly
        // instead of reading a null entry.
        return entry ? entry->animationName() : "";
    }
    ObjectFollower* Camera() {
        // The camera has no target and no flagged axis; the tests read just the offset that the
        // vehicle writes into it.
        auto* camera = MakeOff<ObjectFollower>("Camera");
        camera->gameObject()->SetActive(true);
        return camera;
    }
};

TEST_F(OtherVehicles, TheTruckDrivesSlowFastAndStopsHardWithTheCameraAheadAsItsSpeedSays) {
    auto* truck = MakeOff<TruckController>("Truck");
    truck->wheelJoints = Wheels(0.0f);
    truck->objectFollower = Camera();
    auto* figure = Figure("TruckFigure", "skeletons/PoliceTruck");
    auto* spine = figure->gameObject()->AddComponent<TruckSpineController>();
    spine->skeletonAnimation = figure;
    truck->spineController = spine;
    truck->touchTrigger = Make("TouchArea");
    // Switched off beforehand, so that the check after waking shows the truck itself turned it on.
    truck->touchTrigger->SetActive(false);
    truck->gameObject()->SetActive(true);
    EXPECT_TRUE(truck->touchTrigger->activeSelf());
    EXPECT_FLOAT_EQ(truck->objectFollower->offset.x, -5.0f);

    // One row for each command. The rows run in order on the same truck, so each starts from the
    // speed the row before it reached, and seconds is the time the motor needs for the change.
    struct Case {
        void (TruckController::*command)();
        float motor;
        float camera;
        TruckSpineController::State state;
        float seconds;
    };
    // The stop comes last, from the normal 300 of a truck whose fast speed is 500. It takes about
    // 4.17 seconds, against 1.5 for the other changes.
    const float stop = VehicleMotor::StopDuration(500.0f, 300.0f);
    for (const Case c : {Case{&TruckController::LeaveMission, 300.0f, -5.0f, TruckSpineController::State::DriveNormal, 1.5f},
                         Case{&TruckController::OnTouch, 500.0f, 0.0f, TruckSpineController::State::DriveFast, 1.5f},
                         Case{&TruckController::OnTouchReleased, 300.0f, -5.0f, TruckSpineController::State::DriveNormal, 1.5f},
                         Case{&TruckController::StopAtMission, 0.0f, -8.0f, TruckSpineController::State::StopHard, stop}}) {
        (truck->*c.command)();
        EXPECT_EQ(spine->state(), c.state);
        // Brackets the end of the change: a row of 1.5 seconds is read at 1.3, when the motor must
        // not be there yet, and at 1.55, when it must. A motor that jumps to its speed fails the
        // first check, one that is too slow the second.
        Seconds(c.seconds - 0.2f);
        EXPECT_NE(truck->wheelJoints[0]->motor().motorSpeed, c.motor) << c.motor;
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(truck->wheelJoints[0]->motor().motorSpeed, c.motor);
        EXPECT_FLOAT_EQ(truck->wheelJoints[1]->motor().motorSpeed, c.motor);
        // The camera drifts to its offset more slowly than the motor changes, so it gets three
        // more seconds.
        Seconds(3.0f);
        EXPECT_FLOAT_EQ(truck->objectFollower->offset.x, c.camera) << c.motor;
    }
    EXPECT_NEAR(stop, 4.1667f, 1e-3f);
    truck->SetAcceptingTouchInput(false);
    EXPECT_FALSE(truck->touchTrigger->activeSelf());
}

TEST_F(OtherVehicles, TheTrucksRearDoorRollsOnlyWhenItIsShutOrOpen) {
    auto* door = MakeOff<TruckDoorDecoration>("Door");
    engine::SkeletonAnimation* figure = Figure("TruckFigure", "skeletons/PoliceTruck");
    door->spine = figure;
    door->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Closed);
    EXPECT_EQ(Playing(figure), "shut");

    door->OnTouch();
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Opening);
    EXPECT_EQ(Playing(figure), "roll-up");
    // A quarter of a second falls inside the roll, and the 0.3 seconds after the ignored touch go
    // past its end: the door must be open 0.55 seconds after the first touch.
    Seconds(0.25f);
    door->OnTouch();  // still rolling: ignored
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Opening);
    EXPECT_EQ(Playing(figure), "roll-up");
    Seconds(0.3f);
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Open);
    door->OnTouch();
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Closing);
    EXPECT_EQ(Playing(figure), "roll-down");
    door->OnTouch();
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Closing);
    Seconds(0.55f);
    EXPECT_EQ(door->state(), TruckDoorDecoration::State::Closed);
    EXPECT_EQ(log.Count("has no spine"), 0u);
}

// Flies one helicopter whose container is the object that moves, so X and Y read the container and
// not the controller's own object. The limits are 5 at the top and -1 at the bottom, which puts
// their middle at (5 - 1) / 2 = 2. The finger starts at the container's own height, 1.
class Helicopter : public OtherVehicles {
protected:
    void SetUp() override {
        OtherVehicles::SetUp();
        heli = MakeOff<MissionHeliController>("Helicopter");
        heli->container = Make("Container", {0.0f, 1.0f});
        heli->hooverContainer = Make("Hover", {}, heli->container->transform());
        heli->movementLimitTop = Make("Top", {0.0f, 5.0f});
        heli->movementLimitBottom = Make("Bottom", {0.0f, -1.0f});
        heli->missionPosition = Make("Landing", {-30.0f, 0.0f});
        heli->objectFollower = Camera();
        auto* finger = MakeOff<TouchFollower>("Finger");
        finger->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({100.0f, 100.0f});
        finger->gameObject()->SetActive(true);
        finger->position = {0.0f, 1.0f};
        heli->touchFollower = finger;
        engine::SkeletonAnimation* figure = Figure("HeliFigure", "skeletons/PoliceHelicopter");
        auto* spine = figure->gameObject()->AddComponent<HeliSpineController>();
        spine->skeletonAnimation = figure;
        heli->spine = spine;
        heli->gameObject()->SetActive(true);
        Frames(1);
    }
    float X() const { return heli->container->transform()->position().x; }
    float Y() const { return heli->container->transform()->position().y; }

    MissionHeliController* heli = nullptr;
};

TEST_F(Helicopter, FliesOnAndDriftsToTheFingersHeightWithinItsLimits) {
    EXPECT_EQ(heli->state(), MissionHeliController::State::Flying);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(heli->currentSpeed(), heli->speedSlow);
    const float x = X();
    // At a steady speed the way covered in one second equals the speed itself, which ties the
    // reported number to real movement.
    Seconds(1.0f);
    EXPECT_NEAR(X() - x, heli->speedSlow, 0.1f);

    heli->touchFollower->position = {0.0f, 40.0f};  // far above the top limit
    heli->OnTouch();
    EXPECT_EQ(log.Count("Failed"), 0u);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(heli->currentSpeed(), heli->speedFast);
    EXPECT_FLOAT_EQ(heli->container->transform()->rotation(), MissionHeliController::FAST_TILT);
    // The finger's 40 is cut to the top limit. The body then nears 5 smoothly and must not
    // overshoot it.
    EXPECT_FLOAT_EQ(heli->TargetHeight(), 5.0f);
    Seconds(6.0f);
    EXPECT_GT(Y(), 4.5f);
    EXPECT_LE(Y(), 5.0f);

    // Let go: the target is the middle of the limits at once, and the body follows smoothly.
    heli->OnTouchRelease();
    EXPECT_FLOAT_EQ(heli->touchFollower->position.y, 2.0f);
    EXPECT_FLOAT_EQ(heli->TargetHeight(), 2.0f);
    const float before = Y();
    // The target has dropped by about 3, but a single frame may lower the body by less than 0.1; a
    // snap to the new height would fail here.
    Frames(1);
    EXPECT_LT(Y(), before);
    EXPECT_GT(Y(), before - 0.1f);
    Seconds(8.0f);
    EXPECT_NEAR(Y(), 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(heli->objectFollower->offset.x, heli->cameraOffsetSlow);
}

TEST_F(Helicopter, LandsOnTheMissionPositionAndTakesOffAgain) {
    Seconds(2.0f);
    heli->StopAtMission();
    EXPECT_EQ(heli->state(), MissionHeliController::State::MovingToMissionPosition);
    heli->OnTouch();  // touches only count while flying
    EXPECT_EQ(heli->state(), MissionHeliController::State::MovingToMissionPosition);
    // From the slow speed, half the fast one: a quarter of a second to stop, two to land.
    Seconds(0.3f);
    EXPECT_FALSE(heli->isMoving());
    EXPECT_EQ(heli->spine->state(), HeliSpineController::State::Land);
    // With the 0.3 before, 2.4 seconds have passed, just over the 2.25 of stopping and landing.
    // The place must match exactly, not roughly, wherever the flight had got to.
    Seconds(2.1f);
    EXPECT_EQ(heli->state(), MissionHeliController::State::Mission);
    EXPECT_FLOAT_EQ(X(), -30.0f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    heli->LeaveMission();
    EXPECT_EQ(heli->spine->state(), HeliSpineController::State::Start);
    EXPECT_TRUE(heli->isMoving());
    // A plain Zero given during the take-off is no mission stop: the helicopter halts where it is,
    // and its state becomes None.
    heli->SetSpeed(Speed::Zero);
    EXPECT_FALSE(heli->isMoving());
    EXPECT_EQ(heli->state(), MissionHeliController::State::None);
}

TEST_F(OtherVehicles, TheBoatBobsOnlyWhileItStandsAndLooksFurtherAheadTheSlowerItGoes) {
    auto* boat = MakeOff<MissionBoatController>("Boat");
    boat->wheelJoints = Wheels(0.0f);
    boat->objectFollower = Camera();
    auto* waves = MakeOff<WaveMover>("Waves");
    waves->gameObject()->SetActive(true);
    boat->waveMover = waves;
    boat->touchTrigger = Make("TouchArea");
    boat->gameObject()->SetActive(true);
    EXPECT_FALSE(waves->enabled());
    // 8 is also the offset that the table below expects for Slow.
    EXPECT_FLOAT_EQ(boat->objectFollower->offset.x, 8.0f);

    struct Case {
        MissionBoatController::Speed speed;
        float motor;
        float camera;
    };
    // The boat's motor speeds are negative and its offsets positive, both the reverse of the
    // truck's. The offset grows from 3 to 10 as the speed falls.
    for (const Case c : {Case{MissionBoatController::Speed::Fast, -800.0f, 3.0f},
                         Case{MissionBoatController::Speed::Slow, -400.0f, 8.0f},
                         Case{MissionBoatController::Speed::Zero, 0.0f, 10.0f}}) {
        boat->SetSpeed(c.speed);
        // Read before time runs, because the bobbing must switch with the command and not when the
        // motor has run down.
        EXPECT_EQ(waves->enabled(), c.speed == MissionBoatController::Speed::Zero);
        Seconds(6.1f);
        EXPECT_FLOAT_EQ(boat->wheelJoints[0]->motor().motorSpeed, c.motor);
        EXPECT_FLOAT_EQ(boat->objectFollower->offset.x, c.camera);
    }
    // The boat stands after the last row, so this touch sets it going again and must end the
    // bobbing at once.
    boat->OnTouch();
    EXPECT_FALSE(waves->enabled());
}

}  // namespace
