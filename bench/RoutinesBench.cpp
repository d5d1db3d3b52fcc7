// The cost of waiting routines in a frame: 200 routines that wait long (game time or a
// condition that stays false) add this much to every frame in which none of them resumes.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/Routine.h"

namespace {

using namespace engine;

constexpr int ROUTINES = 200;
constexpr float FRAME = 1.0f / 60.0f;

class Waiter : public Component {
public:
    bool ready = false;
    Routine Sleep() { co_await WaitForSeconds(1.0e7f); }
    Routine Watch() {
        co_await WaitUntil([this] { return ready; });
    }
};

enum class Mix { None, Seconds, Until, Both };

void SetUpWaiters(Mix mix) {
    World::Get().Reset();
    for (int i = 0; i < ROUTINES; ++i) {
        auto* waiter = GameObject::Create("Waiter" + std::to_string(i))->AddComponent<Waiter>();
        const bool seconds = mix == Mix::Seconds || (mix == Mix::Both && i % 2 == 0);
        if (mix == Mix::None) continue;
        StartRoutine(waiter, seconds ? waiter->Sleep() : waiter->Watch());
    }
    World::Get().RunFrame(FRAME);
}

void RunFrames(benchmark::State& state, Mix mix) {
    SetUpWaiters(mix);
    for (auto _ : state) World::Get().RunFrame(FRAME);
    state.SetLabel(std::to_string(detail::LiveRoutineCount()) + " routines");
    World::Get().Reset();
}

void BM_FrameWithoutRoutines(benchmark::State& state) { RunFrames(state, Mix::None); }
void BM_FrameWith200WaitForSeconds(benchmark::State& state) { RunFrames(state, Mix::Seconds); }
void BM_FrameWith200WaitUntil(benchmark::State& state) { RunFrames(state, Mix::Until); }
void BM_FrameWith200Mixed(benchmark::State& state) { RunFrames(state, Mix::Both); }

// Starting a routine that runs to its first wait, and stopping it again.
void BM_StartAndStopRoutine(benchmark::State& state) {
    World::Get().Reset();
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    for (auto _ : state) StopRoutine(StartRoutine(waiter, waiter->Sleep()));
    World::Get().Reset();
}

BENCHMARK(BM_FrameWithoutRoutines);
BENCHMARK(BM_FrameWith200WaitForSeconds);
BENCHMARK(BM_FrameWith200WaitUntil);
BENCHMARK(BM_FrameWith200Mixed);
BENCHMARK(BM_StartAndStopRoutine);

}  // namespace
