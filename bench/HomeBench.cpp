// One frame of the home screen at rest (sky, clouds, the logo, the officer, the buttons, the
// persistent interface), updated and drawn by the headless back end at 1280x720 and at 2340x1080.

#include <benchmark/benchmark.h>

#include "GameBenchSupport.h"
#include "core/context/GameRoot.h"
#include "core/scenes/SceneNames.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

using game_bench::Clean;
using game_bench::FRAME;
using game_bench::Load;

void BM_HomeFrameDrawn(benchmark::State& state) {
    auto backend = HeadlessBackend::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    Clean();
    GameObject::Create("GameRoot")->AddComponent<kelvaro::GameRoot>();
    if (!Load(kelvaro::SceneNames::PERSISTENT_UI) || !Load(kelvaro::SceneNames::Home)) {
        state.SkipWithError("the home screen did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) World::Get().RunFrame(FRAME);
    double redrawn = 0.0;
    for (auto _ : state) {
        World::Get().RunFrame(FRAME);
        redrawn += static_cast<double>(RenderSystem::Get().redrawnPixels());
    }
    // The share of the screen drawn again per frame (the rest was as the frame before left it).
    state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations()) /
                                static_cast<double>(state.range(0) * state.range(1));
    const RenderStats& stats = RenderSystem::Get().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawn;
    Clean();
}
BENCHMARK(BM_HomeFrameDrawn)->Args({1280, 720})->Args({2340, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
