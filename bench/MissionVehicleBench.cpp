// The patrol's police car on a bumpy road of ground pieces, at nitro speed: what one fixed step of
// the physics costs with the car on it (its body, two sprung wheels and the road's edges), and a
// whole frame of one fixed step (the physics, the controller's tweens, the dust and the figure).

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/mission/vehicles/VehicleRoad.h"
#include "mission/vehicles/PoliceCarController.h"
#include "platform/object/World.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/time/Time.h"

namespace {

const char* const CARS[] = {"Beetle", "Cruiser", "CompactBus", "SUV", "Bus", "Jeep", "Bicycle", "Segway", "Bike"};
// Steps before the car reaches the end of the road, when it is put back at the start.
constexpr int STEPS_PER_DRIVE = 2500;

void StartDrive(benchmark::State& state, const std::string& kind) {
    engine::World::Get().Reset();
    engine::Resources::UseDefaultRoots();
    vehicles_test::VehicleRoad road;
    road.length = 600.0f;
    road.Build();
    engine::GameObject* car = engine::Instantiate("Prefabs/Vehicles/PoliceCars/PoliceCar" + kind);
    if (!car) {
        state.SkipWithError("no car template");
        return;
    }
    car->transform()->SetPosition({0.0f, vehicles_test::VehicleRoad::HeightAt(0.0f) + 0.02f, 0.0f});
    for (int i = 0; i < 50; ++i) engine::World::Get().RunFrame(engine::Time::FIXED_DELTA_TIME);
    car->GetComponent<kelvaro::PoliceCarController>()->SetSpeed(kelvaro::MissionVehicleController::Speed::Nitro);
}

void BM_PoliceCar_PhysicsStep(benchmark::State& state) {
    const std::string kind = CARS[state.range(0)];
    StartDrive(state, kind);
    int steps = 0;
    for (auto _ : state) {
        engine::PhysicsWorld2D::Get().Step();
        if (++steps == STEPS_PER_DRIVE) {
            state.PauseTiming();
            StartDrive(state, kind);
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(kind);
    engine::World::Get().Reset();
}
BENCHMARK(BM_PoliceCar_PhysicsStep)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void BM_PoliceCar_Frame(benchmark::State& state) {
    const std::string kind = CARS[state.range(0)];
    StartDrive(state, kind);
    int steps = 0;
    for (auto _ : state) {
        engine::World::Get().RunFrame(engine::Time::FIXED_DELTA_TIME);
        if (++steps == STEPS_PER_DRIVE) {
            state.PauseTiming();
            StartDrive(state, kind);
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(kind);
    engine::World::Get().Reset();
}
BENCHMARK(BM_PoliceCar_Frame)->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
