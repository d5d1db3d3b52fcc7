/*
 * Takes the nitro through its whole cycle on a loaded car: a collected pick-up flies up with the
 * car and goes back hidden to its parent, the gauge recharges, and a hold burns the charge. The
 * setup joins the car, its drive controller and a gauge. The charge is read from the drive
 * controller, the speed from the car and the display from the gauge, so that a break between them
 * shows. Time passes only as the tests run frames, and the waits for flight, recharge and boost
 * are built from the durations the classes expose.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "mission/vehicles/Nitro.h"
#include "mission/vehicles/NitroDriveController.h"
#include "mission/vehicles/NitroGaugeView.h"
#include "mission/vehicles/NitroTrigger.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/DelayedCall.h"

using namespace kelvaro;
using Speed = MissionVehicleController::Speed;

namespace {

class NitroTest : public vehicles_test::VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        object = LoadCar();
        ASSERT_NE(object, nullptr);
        object->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        car = object->GetComponent<PoliceCarController>();
        nitro = object->GetComponent<NitroDriveController>();
        ASSERT_NE(nitro, nullptr);
        // The tests call the drive controller and read the result on the car, so they mean nothing
        // unless the two are joined.
        ASSERT_EQ(nitro->controller.Get(), car);
        gauge = MakeOff<NitroGaugeView>("Gauge");
        gauge->meter = Make("Needle", {}, gauge->transform());
        gauge->widget = Make("Widget", {}, gauge->transform());
        gauge->boostEffect = Make("Flames", {}, gauge->transform());
        gauge->boostEffect->SetActive(false);
        // The needle turns from 90 at empty to -90 at full, so half a charge stands at 0.
        gauge->angleMeterMin = 90.0f;
        gauge->angleMeterMax = -90.0f;
        gauge->gameObject()->SetActive(true);
        nitro->nitroGaugeView = gauge;
        home = Make("Roadside", {-30.0f, 0.0f});
    }

    // A pick-up standing on the road, as a scenery places them: a kinematic trigger box with its
    // picture as a child, shown at once.
    Nitro* PickUp(float x) {
        auto* p = MakeOff<Nitro>("Nitro", home->transform());
        p->transform()->SetLocalPosition({x, 1.0f, 0.0f});
        p->gameObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = p->gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        Make("Picture", {}, p->transform());
        p->gameObject()->SetActive(true);
        // The frame comes before SwitchOn so that the pick-up's own start is behind it, with the
        // delayed showing that CancelAll then drops.
        Frames(1);
        p->SwitchOn();
        engine::CancelAll(p);  // no waiting for it to show up
        return p;
    }
    // Collected, flown up and recharged to full.
    void Charge() {
        // Hands the pick-up over directly, so the car need not touch it. The wait is the flight
        // plus the recharge, with a tenth of a second to spare. A failed ASSERT here leaves only
        // this helper, not the test that called it.
        nitro->HandleNitroCollected(PickUp(5.0f));
        Seconds(NitroDriveController::FLY_UP_DURATION + nitro->rechargeDuration + 0.1f);
        ASSERT_FLOAT_EQ(nitro->chargeLevel(), 1.0f);
    }

    engine::GameObject* object = nullptr;
    PoliceCarController* car = nullptr;
    NitroDriveController* nitro = nullptr;
    NitroGaugeView* gauge = nullptr;
    engine::GameObject* home = nullptr;
};

TEST_F(NitroTest, APickUpFliesUpFillsTheGaugeAndComesBackToItsPlaceLater) {
    Nitro* pickUp = PickUp(5.0f);
    EXPECT_FLOAT_EQ(nitro->chargeLevel(), 0.0f);
    nitro->HandleNitroCollected(pickUp);
    // A second contact while it flies adds nothing: one flight, one recharge, one way home.
    Frames(10);
    nitro->HandleNitroCollected(pickUp);
    EXPECT_TRUE(pickUp->isCollected);
    EXPECT_EQ(pickUp->transform()->parent(), object->transform());
    // The recharge begins when the flight ends, not at the contact.
    EXPECT_FALSE(nitro->isRecharging());
    // The frames of the whole flight, less the ten already run, plus two to spare because the cast
    // drops a part of a frame.
    Frames(static_cast<int>(NitroDriveController::FLY_UP_DURATION / vehicles_test::FRAME) - 10 + 2);
    EXPECT_EQ(pickUp->transform()->parent(), home->transform());
    // Place and scale are read relative to the parent and must be those it was set up with,
    // whatever the flight did to them.
    EXPECT_FLOAT_EQ(pickUp->transform()->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(pickUp->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(pickUp->switchedOn());
    EXPECT_FALSE(pickUp->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(nitro->isRecharging());
    Seconds(nitro->rechargeDuration * 0.5f);
    EXPECT_NEAR(nitro->chargeLevel(), 0.5f, 0.05f);
    // The needle shows the charge while it fills.
    EXPECT_NEAR(gauge->meter->transform()->localRotation(), 0.0f, 10.0f);
    Seconds(nitro->rechargeDuration * 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(nitro->chargeLevel(), 1.0f);
    EXPECT_FALSE(nitro->isRecharging());
    EXPECT_FLOAT_EQ(gauge->meter->transform()->localRotation(), -90.0f);

    // A full longest delay is waited from here, although the pick-up was already hidden during the
    // recharge, so any shorter delay is covered too.
    Seconds(NitroDriveController::REAPPEAR_DELAY_MAX);
    EXPECT_TRUE(pickUp->switchedOn());
    EXPECT_FALSE(pickUp->isCollected);
    EXPECT_TRUE(pickUp->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(NitroTest, HoldingBurnsTheChargeAtNitroThenGoesOnFastAndLettingGoDrivesNormally) {
    // Without a charge a hold is simply fast.
    nitro->OnTouch();
    EXPECT_EQ(car->currentSpeed(), Speed::Fast);
    nitro->OnTouchReleased();
    EXPECT_EQ(car->currentSpeed(), Speed::Normal);

    Charge();
    nitro->OnTouch();
    EXPECT_EQ(car->currentSpeed(), Speed::Nitro);
    EXPECT_TRUE(gauge->boosting());
    EXPECT_TRUE(gauge->boostEffect->activeSelf());
    Seconds(nitro->boostDuration * 0.5f);
    EXPECT_NEAR(nitro->chargeLevel(), 0.5f, 0.05f);
    EXPECT_EQ(car->currentSpeed(), Speed::Nitro);
    // The finger is still down when the charge runs out, so the car drops from Nitro to Fast and
    // not to Normal.
    Seconds(nitro->boostDuration * 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(nitro->chargeLevel(), 0.0f);
    EXPECT_EQ(car->currentSpeed(), Speed::Fast);
    EXPECT_FALSE(gauge->boosting());
    EXPECT_FALSE(gauge->boostEffect->activeSelf());
    EXPECT_FLOAT_EQ(gauge->meter->transform()->localRotation(), 90.0f);
    nitro->OnTouchReleased();
    EXPECT_EQ(car->currentSpeed(), Speed::Normal);
    // The widget rests where it was before it shook.
    EXPECT_FLOAT_EQ(gauge->widget->transform()->localPosition().x, 0.0f);
}

TEST_F(NitroTest, AGaugeThatFillsWhileHeldStartsTheNitroAndAStoppedCarIgnoresTheHold) {
    nitro->OnTouch();
    nitro->HandleNitroCollected(PickUp(5.0f));
    Seconds(NitroDriveController::FLY_UP_DURATION + nitro->rechargeDuration + 0.1f);
    // No new touch was made: the hold that began on an empty gauge turns into nitro by itself when
    // the gauge is full.
    EXPECT_EQ(car->currentSpeed(), Speed::Nitro);
    nitro->OnTouchReleased();

    car->SetAcceptingTouchInput(false);
    car->StopAtMission();
    // Neither press nor release may move a stopped car. A release that set Normal regardless would
    // drive it away from the mission.
    nitro->OnTouch();
    EXPECT_EQ(car->currentSpeed(), Speed::Zero);
    nitro->OnTouchReleased();
    EXPECT_EQ(car->currentSpeed(), Speed::Zero);
}

TEST_F(NitroTest, ACarWithoutANitroRowStaysAtItsSpeedWhenHeldWithAFullGauge) {
    std::vector<PoliceCarController::SpeedData> rows;
    for (const auto& row : car->speedData) {
        if (row.speedId != Speed::Nitro) rows.push_back(row);
    }
    car->speedData = rows;
    Charge();
    // Gives the motor time to reach its Normal speed, so that the value taken next is a steady one
    // to compare with.
    Seconds(1.6f);
    const float normal = Motor(car);
    nitro->OnTouch();
    EXPECT_EQ(log.Count("[PoliceCarController] Failed to find unique matching data for speedId=Nitro"), 1u);
    EXPECT_EQ(car->currentSpeed(), Speed::Normal);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Motor(car), normal);
}

TEST_F(NitroTest, TheCarDrivingIntoAPickUpCollectsItOnce) {
    // The car drives left into the pick-up; both its body and its touch area meet it.
    Nitro* pickUp = PickUp(0.0f);
    // The pick-up stands at its parent's origin, so moving the parent puts it at x = -8, in the
    // path of the car that starts at 0.
    home->transform()->SetPosition({-8.0f, 0.0f, 0.0f});
    int raised = 0;
    auto subscription = object->GetComponent<NitroTrigger>()->onNitroTriggered.Connect([&](Nitro* n) {
        EXPECT_EQ(n, pickUp);
        ++raised;
    });
    car->OnTouch();
    Seconds(4.0f);
    // No exact count is asked, as both the body and the touch area may report the contact.
    // Dropping the repeats is left to the drive controller.
    EXPECT_GE(raised, 1);
    EXPECT_LT(object->transform()->position().x, -12.0f);
    // Flown up and hidden until it shows up again; the gauge fills.
    EXPECT_TRUE(pickUp->isCollected);
    EXPECT_FALSE(pickUp->switchedOn());
    EXPECT_EQ(pickUp->transform()->parent(), home->transform());
    EXPECT_GT(nitro->chargeLevel(), 0.5f);
    EXPECT_EQ(log.Count("Failed to find"), 0u);
}

TEST_F(NitroTest, APickUpShowsUpWithinTenSecondsOfItsStart) {
    auto* p = MakeOff<Nitro>("Nitro");
    p->gameObject()->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    Make("Picture", {}, p->transform());
    p->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(p->switchedOn());
    EXPECT_FALSE(p->GetComponent<engine::BoxCollider2D>()->enabled());
    // Waiting out the maximum covers any shorter delay; until then the picture and the trigger box
    // must both stay off, or a hidden pick-up could be collected.
    Seconds(Nitro::MAX_APPEAR_DELAY + 0.1f);
    EXPECT_TRUE(p->switchedOn());
    EXPECT_TRUE(p->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(p->transform()->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
