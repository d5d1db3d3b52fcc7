// One whole frame of a busy scene: 2,000 objects (a third of them with an updating component),
// 500 running tweens and 200 routines waiting on time or a condition.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/Routine.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

constexpr int OBJECT_COUNT = 2000;
constexpr int TWEEN_COUNT = 500;
constexpr int ROUTINE_COUNT = 200;

class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

class Waiter : public Component {
public:
    bool ready = false;
    Routine WaitLong() { co_await WaitForSeconds(1.0e6f); }
    Routine WaitFlag() { co_await WaitUntil([this] { return ready; }); }
};

void BuildScene() {
    World::Get().Reset();
    std::vector<GameObject*> objects;
    objects.reserve(OBJECT_COUNT);
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        // Groups of ten under one parent, as rooms hold their props.
        Transform* parent = i % 10 == 0 || objects.empty() ? nullptr : objects[static_cast<std::size_t>(i / 10 * 10)]->transform();
        GameObject* g = GameObject::Create("Object", parent);
        g->transform()->SetLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0.0f});
        if (i % 3 == 0) g->AddComponent<Spinner>();
        objects.push_back(g);
    }
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        Transform* t = objects[static_cast<std::size_t>(i * 4 + 1)]->transform();
        TweenLocalPosition(t, t->localPosition() + Vector3{1.0f, 0.5f, 0.0f}, 2.0f)
            .WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo);
    }
    for (int i = 0; i < ROUTINE_COUNT; ++i) {
        auto* w = objects[static_cast<std::size_t>(i * 10 + 2)]->AddComponent<Waiter>();
        StartRoutine(w, i % 2 == 0 ? w->WaitLong() : w->WaitFlag());
    }
    World::Get().RunFrame(1.0f / 60.0f);  // starts and first tween steps out of the way
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) World::Get().RunFrame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(World::Get().objectCount());
    World::Get().Reset();
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
