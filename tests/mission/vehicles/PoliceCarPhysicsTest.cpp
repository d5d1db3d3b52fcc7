/*
 * Drives the car templates through the real physics and judges them by what their bodies and
 * wheels do. Run resets the world, builds the hilly road, drives one car at one speed and returns
 * its measurements, and the first and last tests draw their conclusions from those. The blocker
 * test builds a flat road of its own and steps the world itself. Cars drive towards negative x,
 * which decides the sign of the distances and positions below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "VehicleRoad.h"
#include "mission/vehicles/PoliceCarController.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/time/Time.h"

using namespace kelvaro;
using Speed = MissionVehicleController::Speed;

namespace {

const char* const CARS[] = {"Beetle", "Cruiser", "CompactBus", "SUV", "Bus", "Jeep", "Bicycle", "Segway", "Bike"};

// The result of one drive. The minimum starts at a huge value and the maxima at zero, so the first
// step already replaces the minimum. An empty firstFault means that no step broke a limit.
struct Drive {
    float maxTilt = 0.0f;          // degrees
    float minClearance = 1e9f;     // wheel bottom over the road
    float maxAir = 0.0f;           // the highest a wheel's bottom got over the road
    float distance = 0.0f;         // towards -x
    std::string firstFault;
    std::vector<engine::Vector2> track;  // the body's position after every step
};

class PoliceCarPhysics : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }

    // Folds the angle into half a turn either way before dropping the sign, so 350 degrees counts
    // as a tilt of 10 and whole turns count as none.
    static float Tilt(float degrees) { return std::fabs(std::remainder(degrees, 360.0f)); }

    // The car from its template on the road, settled at Normal, then driven at `speed`.
    static Drive Run(const std::string& kind, Speed speed, float seconds) {
        // Reset here as well as in SetUp, because one test calls Run many times and no car or road
        // may be left over. The seed follows at once, before anything is built that could draw a
        // number.
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(7);
        vehicles_test::VehicleRoad road;
        road.Build();
        engine::GameObject* car = engine::Instantiate("Prefabs/Vehicles/PoliceCars/PoliceCar" + kind);
        Drive d;
        if (!car) {
            // A template that fails to load is reported as a fault, so the caller's check of
            // firstFault names it instead of the run crashing.
            d.firstFault = "no template";
            return d;
        }
        // Starts a little above the road so that the wheels drop onto it; starting inside the road
        // would make the physics push the car out.
        car->transform()->SetPosition({0.0f, vehicles_test::VehicleRoad::HeightAt(0.0f) + 0.02f, 0.0f});
        auto* controller = car->GetComponent<PoliceCarController>();
        auto* data = car->GetComponent<VehicleData>();
        engine::Rigidbody2D* body = data->vehicleRigidbody.Get();
        std::vector<engine::Transform*> wheels;
        std::vector<float> radii;
        for (const auto& w : data->wheels) {
            wheels.push_back(w->transform());
            radii.push_back(w->GetComponent<engine::CircleCollider2D>()->radius());
        }
        // A frame exactly as long as the fixed step keeps frames and physics steps together, so
        // the track gets one entry for each step.
        const auto step = [] { engine::World::Get().RunFrame(engine::Time::FIXED_DELTA_TIME); };
        for (int i = 0; i < 50; ++i) step();
        controller->SetSpeed(speed);
        const float startX = car->transform()->position().x;
        const int steps = static_cast<int>(seconds / engine::Time::FIXED_DELTA_TIME);
        for (int i = 0; i < steps; ++i) {
            step();
            const engine::Vector3 p = car->transform()->position();
            d.track.push_back(p.XY());
            const float tilt = Tilt(car->transform()->rotation());
            d.maxTilt = std::fmax(d.maxTilt, tilt);
            float lowest = 1e9f;
            for (std::size_t w = 0; w < wheels.size(); ++w) {
                const engine::Vector3 c = wheels[w]->position();
                // The height of the wheel's lowest point over the road below its centre: a centre
                // at 1.5 with radius 0.4 over road at 1.0 gives 0.1. Below zero the wheel has sunk
                // in.
                const float clearance = c.y - radii[w] - vehicles_test::VehicleRoad::HeightAt(c.x);
                d.minClearance = std::fmin(d.minClearance, clearance);
                lowest = std::fmin(lowest, clearance);
            }
            // Takes the lowest wheel of each step, so air counts only when every wheel is off the
            // road. One wheel lifting over a crest adds nothing.
            d.maxAir = std::fmax(d.maxAir, lowest);
            // Only the first fault is kept, since later ones mostly follow from it. The limits are
            // a tilt of 35 degrees, a wheel more than 0.1 inside the road, and a centre of mass
            // below it.
            if (d.firstFault.empty()) {
                const engine::Vector2 centre = body->worldCenterOfMass();
                const float bodyOverRoad = centre.y - vehicles_test::VehicleRoad::HeightAt(centre.x);
                if (tilt >= 35.0f || lowest < -0.1f || bodyOverRoad < 0.0f) {
                    d.firstFault = "step " + std::to_string(i) + " at x=" + std::to_string(p.x) +
                                   ": tilt " + std::to_string(tilt) + ", wheels " + std::to_string(lowest) +
                                   " over the road, body " + std::to_string(bodyOverRoad);
                }
            }
        }
        d.distance = startX - car->transform()->position().x;
        return d;
    }
};

struct SpeedCase {
    Speed speed;
    float roadSpeed;  // metres per second the templates are tuned to
};

TEST_F(PoliceCarPhysics, EveryCarStaysUprightOnTheRoadAndDrivesOnAtEverySpeed) {
    engine::LogCapture log;
    for (const char* kind : CARS) {
        for (const SpeedCase c : {SpeedCase{Speed::Normal, 5.0f}, SpeedCase{Speed::Fast, 8.0f},
                                  SpeedCase{Speed::Nitro, 11.0f}}) {
            const Drive d = Run(kind, c.speed, 60.0f);
            const std::string what = std::string(kind) + " at " + engine::EnumName(c.speed);
            if (std::getenv("KELVARO_VEHICLE_STATS")) {
                std::cout << what << ": tilt " << d.maxTilt << " clearance " << d.minClearance << " air " << d.maxAir
                          << " distance " << d.distance << "\n";
            }
            EXPECT_EQ(d.firstFault, "") << what;
            // Moving forward, at most a little slower than the motors' speed on a flat road.
            EXPECT_GT(d.distance, 0.7f * c.roadSpeed * 60.0f) << what;
            // Over crests the wheels may skim, but the car never takes off.
            EXPECT_LT(d.maxAir, 0.5f) << what;
        }
    }
    // The templates load and drive without a fault line.
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

// A mission location's blocker stops the car: driven into it at nitro speed with the motors still
// pushing, and stopped only after the hit, no car rears up or climbs over it.
TEST_F(PoliceCarPhysics, EveryCarThatRunsIntoTheBlockerAtNitroSpeedStaysUprightBehindIt) {
    for (const char* kind : CARS) {
        engine::World::Get().Reset();
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-200.0f, 0.0f}, {20.0f, 0.0f}});
        engine::GameObject* blocker = engine::GameObject::Create("Blocker");
        // The box is 3 high with its centre at 1.5, so it stands on the flat road from 0 up to 3.
        blocker->transform()->SetPosition({-60.0f, 1.5f, 0.0f});
        blocker->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 3.0f});
        engine::GameObject* car = engine::Instantiate(std::string("Prefabs/Vehicles/PoliceCars/PoliceCar") + kind);
        ASSERT_NE(car, nullptr) << kind;
        car->transform()->SetPosition({0.0f, 0.02f, 0.0f});
        auto* controller = car->GetComponent<PoliceCarController>();
        controller->SetSpeed(Speed::Nitro);
        float maxTilt = 0.0f;
        bool stopped = false;
        // The step at which the car came close to the blocker, or -1 while it has not.
        int near = -1;
        // A thousand steps of 0.02 seconds make 20 seconds. At about 11 metres per second the
        // blocker is reached in under 7, which leaves time for the hit, the stop and coming to
        // rest.
        for (int i = 0; i < 20 * 50; ++i) {
            engine::World::Get().RunFrame(engine::Time::FIXED_DELTA_TIME);
            maxTilt = std::fmax(maxTilt, Tilt(car->transform()->rotation()));
            // Within a little more than half a car of the blocker: the hit comes first, the stop
            // only half a second later.
            if (near < 0 && car->transform()->position().x < -57.0f) near = i;
            if (!stopped && near >= 0 && i == near + 25) {
                controller->StopAtMission();
                stopped = true;
            }
        }
        if (std::getenv("KELVARO_VEHICLE_STATS")) std::cout << kind << " into the blocker: tilt " << maxTilt << "\n";
        // Proves that the car reached the blocker at all; one that never moved would pass the tilt
        // and position checks.
        EXPECT_TRUE(stopped) << kind;
        EXPECT_LT(maxTilt, 35.0f) << kind;
        EXPECT_GT(car->transform()->position().x, -60.0f) << kind;
        EXPECT_LT(std::fabs(car->GetComponent<VehicleData>()->vehicleRigidbody->linearVelocity().x), 0.1f) << kind;
    }
}

TEST_F(PoliceCarPhysics, TwoDrivesWithOneSeedTakeTheSameRoute) {
    const Drive first = Run("Cruiser", Speed::Nitro, 20.0f);
    const Drive second = Run("Cruiser", Speed::Nitro, 20.0f);
    ASSERT_EQ(first.track.size(), second.track.size());
    for (std::size_t i = 0; i < first.track.size(); ++i) {
        // Compared exactly and not within a tolerance, as any state left from the first drive
        // would show up as a small drift. The first differing step ends the test, because the
        // steps after it would differ too.
        ASSERT_EQ(first.track[i].x, second.track[i].x) << "step " << i;
        ASSERT_EQ(first.track[i].y, second.track[i].y) << "step " << i;
    }
}

}  // namespace
