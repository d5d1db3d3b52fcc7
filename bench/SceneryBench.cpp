// One frame of a patrol scenery at 1280x720: the scenery connected as a patrol connects it, the
// camera driving along at 18 units a second so that pieces recycle, updated and drawn by the
// headless back end; and the same with the update alone. Also the first build of a scenery
// (template, ground meshes and first pieces).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ids/GameIdentifiers.h"
#include "mission/scenery/ParallaxScrollingRoot.h"
#include "mission/scenery/SceneryData.h"
#include "mission/scenery/SplineToMeshGenerator.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"

using namespace engine;

namespace {

// Open builds a scenery around a camera, and Drive moves that camera one step and runs one frame;
// the benchmarks combine the two. The camera's transform is what ties them together: the spawners
// use it as their anchor, and it shares its object with the scrolling root that receives the
// scenery's planes. Drawing depends on whether a headless back end exists while the frames run.
// Open has to come first, since it resets the world and hands back the pointers Drive uses.
constexpr float FRAME = 1.0f / 60.0f;
constexpr float SPEED = 18.0f;

// Borrowed pointers to objects of the world: the next World reset, and so the next Open, makes
// them stale.
struct Patrol {
    Transform* camera = nullptr;
    kelvaro::SceneryData* data = nullptr;
};

// If the template is not found or has no SceneryData, the result has a null data but a valid
// camera, so callers test data before driving.
Patrol Open(kelvaro::SceneryId id) {
    World::Get().Reset();
    Resources::UseDefaultRoots();
    Patrol patrol;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 3.2f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(7.0f);
    auto* root = cameraObject->AddComponent<kelvaro::ParallaxScrollingRoot>();
    patrol.camera = cameraObject->transform();
    GameObject* scenery = Instantiate("Prefabs/Scenery/" + EnumName(id));
    if (!scenery || !(patrol.data = scenery->GetComponent<kelvaro::SceneryData>())) return patrol;
    for (auto* generator : scenery->GetComponentsInChildren<kelvaro::SplineToMeshGenerator>(true)) {
        // Generators that already have a mesh keep it. The missing ones are made here, before any
        // spawner is switched on.
        if (!generator->mesh) generator->GenerateMesh();
    }
    for (const auto& spawner : patrol.data->spawners) {
        if (!spawner) continue;
        // The anchor is set before enabling, so a spawner is not switched on without a position to
        // follow.
        spawner->positionAnchor = patrol.camera;
        spawner->SetEnabled(true);
    }
    root->SetPlanes(patrol.data->planes);
    return patrol;
}

// One step is 18 / 60 = 0.3 units towards negative x; height and depth stay as Open set them.
// Moving before the frame runs lets that same frame see the new position.
void Drive(const Patrol& patrol) {
    Vector3 p = patrol.camera->position();
    p.x -= SPEED * FRAME;
    patrol.camera->SetPosition(p);
    World::Get().RunFrame(FRAME);
}

void BM_SceneryFrameDrawn1280x720(benchmark::State& state) {
    const auto id = static_cast<kelvaro::SceneryId>(state.range(0));
    state.SetLabel(EnumName(id));
    // Held in a local until the function returns, so that the warm-up and the timed frames are
    // both drawn.
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    Log::SetOutputEnabled(false);
    const Patrol patrol = Open(id);
    if (!patrol.data) {
        state.SkipWithError("the scenery did not load");
        return;
    }
    // Every piece drawn once, so the art is rasterised before the timing starts.
    for (int i = 0; i < 240; ++i) Drive(patrol);
    // The 240 steps before this covered 240 x 0.3 = 72 units, nearly three widths of the view (14
    // units high, about 24.9 wide). The timed drive goes on from there.
    for (auto _ : state) Drive(patrol);
    const RenderStats& stats = RenderSystem::Get().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawn;
    // Has to be read before the reset below, which empties the world.
    state.counters["objects"] = static_cast<double>(World::Get().objectCount());
    World::Get().Reset();
    Log::SetOutputEnabled(true);
}
BENCHMARK(BM_SceneryFrameDrawn1280x720)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

// With no back end and no warm-up, the timing starts at the very first step and includes the
// pieces made there.
void BM_SceneryFrameUpdate(benchmark::State& state) {
    Log::SetOutputEnabled(false);
    const Patrol patrol = Open(kelvaro::SceneryId::Countryside);
    if (!patrol.data) {
        state.SkipWithError("the scenery did not load");
        return;
    }
    for (auto _ : state) Drive(patrol);
    World::Get().Reset();
    Log::SetOutputEnabled(true);
}
BENCHMARK(BM_SceneryFrameUpdate)->Unit(benchmark::kMicrosecond);

// Open begins by resetting the world, so from the second iteration on the time also includes
// taking down the scenery before. The frame after it is timed too, as the spawners have only just
// been enabled.
void BM_SceneryOpen(benchmark::State& state) {
    Log::SetOutputEnabled(false);
    for (auto _ : state) {
        const Patrol patrol = Open(kelvaro::SceneryId::NYC);
        benchmark::DoNotOptimize(patrol.data);
        World::Get().RunFrame(FRAME);
    }
    World::Get().Reset();
    Log::SetOutputEnabled(true);
}
BENCHMARK(BM_SceneryOpen)->Unit(benchmark::kMillisecond);

}  // namespace
