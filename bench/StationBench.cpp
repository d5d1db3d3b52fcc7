// One frame of the real station at the overview, everything in it running (officers, decorations,
// vehicles, the camera): updated alone, and updated and drawn at 1280x720 by the headless back end.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBenchSupport.h"
#include "core/context/GameRoot.h"
#include "core/scenes/SceneNames.h"
#include "core/utils/Singleton.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"

using namespace engine;

namespace {

using game_bench::Clean;
using game_bench::FRAME;
using game_bench::Load;

// The game's context, the persistent interface and the station, settled for two seconds.
bool OpenStation() {
    Clean();
    GameObject::Create("GameRoot")->AddComponent<kelvaro::GameRoot>();
    if (!Load(kelvaro::SceneNames::PERSISTENT_UI) || !Load("Station")) return false;
    for (int i = 0; i < 120; ++i) World::Get().RunFrame(FRAME);
    return true;
}

void BM_StationFrameUpdate(benchmark::State& state) {
    if (!OpenStation()) {
        state.SkipWithError("the station did not load");
        return;
    }
    for (auto _ : state) World::Get().RunFrame(FRAME);
    state.counters["objects"] = static_cast<double>(World::Get().objectCount());
    Clean();
}
BENCHMARK(BM_StationFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_StationFrameDrawn1280x720(benchmark::State& state) {
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    if (!OpenStation()) {
        state.SkipWithError("the station did not load");
        return;
    }
    double redrawn = 0.0;
    for (auto _ : state) {
        World::Get().RunFrame(FRAME);
        redrawn += static_cast<double>(RenderSystem::Get().redrawnPixels());
    }
    // The share of the screen drawn again per frame.
    state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations()) / (1280.0 * 720.0);
    const RenderStats& stats = RenderSystem::Get().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawn;
    Clean();
}
BENCHMARK(BM_StationFrameDrawn1280x720)->Unit(benchmark::kMicrosecond);

}  // namespace
