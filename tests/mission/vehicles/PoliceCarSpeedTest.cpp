/*
 * Checks how long a vehicle takes to stop and how the police car changes between its speeds. The
 * car tests load a car from its template, give it a command and run frames until the change must
 * be over. They then compare the first wheel's motor with the car's own speed rows, and the spine
 * controller's state with the command. Expected driving speeds are read from those rows rather
 * than written out here.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "mission/vehicles/VehicleMotor.h"
#include "station/vehicles/TruckSpineController.h"

using namespace kelvaro;
using Speed = MissionVehicleController::Speed;

namespace {

class PoliceCarSpeed : public vehicles_test::VehicleFixture {};

TEST(VehicleStop, TakesLongerTheSlowerTheVehicleAlreadyIsAndNoTimeFromAStandstill) {
    struct Case {
        float fast;
        float current;
        float seconds;
    };
    // The expected seconds follow 1.5 * (fast / current)^2: 500 / 250 is 2 and gives 6.0, 500 /
    // 1000 is a half and gives 0.375. Two negative speeds give a positive ratio, so direction does
    // not matter. At speed 1 the formula would reach 375000, so the upper limit applies.
    for (const Case c : {Case{500, 500, 1.5f}, Case{500, 250, 6.0f}, Case{500, 500.0f / 3.0f, 13.5f},
                         Case{500, 0, 0.0f}, Case{500, 1, VehicleMotor::MAX_STOP_DURATION},
                         Case{-800, -400, 6.0f}, Case{500, 1000, 0.375f}}) {
        EXPECT_NEAR(VehicleMotor::StopDuration(c.fast, c.current), c.seconds, 1e-4f) << c.current;
    }
}

TEST_F(PoliceCarSpeed, StartsAtNormalAndStopsInTheTimeItsSpeedGives) {
    engine::GameObject* object = LoadCar();
    ASSERT_NE(object, nullptr);
    auto* car = object->GetComponent<PoliceCarController>();
    // Motor() gives 0 for a car without wheels, which would pass for standing still, so the wheels
    // are counted first.
    ASSERT_EQ(car->wheelJoints.size(), 2u);
    EXPECT_EQ(car->currentSpeed(), Speed::Normal);
    EXPECT_TRUE(car->acceptingTouchInput());
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Motor(car), RowSpeed(car, Speed::Normal));
    EXPECT_EQ(car->spineController->state(), TruckSpineController::State::DriveNormal);

    struct Case {
        float from;
        float seconds;
    };
    for (const Case c : {Case{car->fastSpeed, 1.5f}, Case{car->fastSpeed / 3.0f, 13.5f}, Case{0.0f, 0.0f}}) {
        // Writes the motors directly, so the stop begins at exactly this speed whatever the round
        // before left behind.
        VehicleMotor::SetSpeed(car->wheelJoints, c.from);
        car->StopAtMission();
        EXPECT_EQ(car->spineController->state(), TruckSpineController::State::StopHard);
        // Brackets the end of the stop: for 13.5 s the wheel must still turn at about 13.4 s and
        // rest by about 13.55 s.
        if (c.seconds > 0.0f) {
            Seconds(c.seconds - 0.1f);
            EXPECT_GT(Motor(car), 0.0f) << c.from;
        }
        Seconds(0.15f);
        EXPECT_FLOAT_EQ(Motor(car), 0.0f) << c.from;
        // Both wheels turn alike, each keeping its own maximum torque.
        EXPECT_FLOAT_EQ(car->wheelJoints[1]->motor().motorSpeed, 0.0f);
        EXPECT_GT(car->wheelJoints[1]->motor().maxMotorTorque, 0.0f);
    }
    car->LeaveMission();
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Motor(car), RowSpeed(car, Speed::Normal));
    EXPECT_EQ(log.Count("Failed to find"), 0u);
}

TEST_F(PoliceCarSpeed, ASpeedWithoutExactlyOneRowLogsAndKeepsThePreviousSpeed) {
    engine::GameObject* object = LoadCar();
    auto* car = object->GetComponent<PoliceCarController>();
    Seconds(1.6f);
    car->OnTouch();
    Seconds(1.6f);
    const float fast = Motor(car);
    ASSERT_FLOAT_EQ(fast, RowSpeed(car, Speed::Fast));

    std::vector<PoliceCarController::SpeedData> rows;
    for (const auto& row : car->speedData) {
        // Nitro ends up with no row and Zero with two, the two ways to miss a single match.
        if (row.speedId != Speed::Nitro) rows.push_back(row);
        if (row.speedId == Speed::Zero) rows.push_back(row);  // Zero twice
    }
    car->speedData = rows;
    for (const Speed speed : {Speed::Nitro, Speed::Zero}) {
        // Cleared for each speed, so that the count of one belongs to this request alone.
        log.Clear();
        car->SetSpeed(speed);
        Seconds(1.6f);
        EXPECT_EQ(log.Count("[PoliceCarController] Failed to find unique matching data for speedId=" +
                            engine::EnumName(speed)),
                  1u);
        EXPECT_EQ(car->currentSpeed(), Speed::Fast);
        EXPECT_FLOAT_EQ(Motor(car), fast);
        EXPECT_EQ(car->spineController->state(), TruckSpineController::State::DriveFast);
    }
}

TEST_F(PoliceCarSpeed, NotTakingTouchesSwitchesTheTouchAreaOff) {
    auto* car = LoadCar()->GetComponent<PoliceCarController>();
    ASSERT_TRUE(car->touchTrigger);
    EXPECT_TRUE(car->touchTrigger->activeSelf());
    car->SetAcceptingTouchInput(false);
    EXPECT_FALSE(car->acceptingTouchInput());
    EXPECT_FALSE(car->touchTrigger->activeSelf());
    car->SetAcceptingTouchInput(true);
    EXPECT_TRUE(car->touchTrigger->activeSelf());
}

}  // namespace
