// Cost of the tween update: 500 running position and scale tweens on 500 objects, one frame's step;
// and the cost of starting that many.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

// Sets up a grid of objects in an emptied World and gives each one an endless tween, half moving
// and half scaling. One benchmark starts them once and times the manager's steps; the other times
// only the starting, and drops the tweens between rounds while the clock is stopped.
constexpr int OBJECT_COUNT = 500;
constexpr float FRAME = 1.0f / 60.0f;

std::vector<Transform*> MakeObjects() {
    std::vector<Transform*> transforms;
    transforms.reserve(OBJECT_COUNT);
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        Transform* t = GameObject::Create("Bench")->transform();
        // Rows of 40: object 41 stands at (1, 1), the last one, 499, at (19, 12).
        t->SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0.0f});
        transforms.push_back(t);
    }
    return transforms;
}

void StartTweens(const std::vector<Transform*>& transforms) {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        Transform* t = transforms[i];
        const Tween tween = i % 2 == 0 ? TweenLocalPosition(t, t->localPosition() + Vector3{2.0f, 1.0f, 0.0f}, 1.5f)
                                       : TweenLocalScale(t, 1.5f, 0.75f);
        // Endless loops keep tweens from finishing during the measurement, so each timed step has
        // the same number to update.
        tween.WithEase(Ease::InOutQuad).WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo);
    }
}

void BM_TweenUpdate500(benchmark::State& state) {
    World::Get().Reset();
    StartTweens(MakeObjects());
    TweenManager& manager = TweenManager::Get();
    manager.Update(FRAME);  // first steps (start values) out of the way
    for (auto _ : state) manager.Update(FRAME);
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    World::Get().Reset();
}
BENCHMARK(BM_TweenUpdate500);

void BM_TweenStart500(benchmark::State& state) {
    World::Get().Reset();
    const std::vector<Transform*> transforms = MakeObjects();
    for (auto _ : state) {
        StartTweens(transforms);
        state.PauseTiming();
        // Without this the tweens of earlier rounds would pile up on the same transforms, and each
        // round would start with a fuller manager.
        TweenManager::Get().Clear();
        TweenManager::Get().Update(0.0f);  // frees what Clear dropped
        state.ResumeTiming();
    }
    World::Get().Reset();
}
BENCHMARK(BM_TweenStart500);

}  // namespace
