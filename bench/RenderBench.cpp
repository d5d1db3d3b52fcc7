// Headless frame time with 2,000 sprites from four textures at 1280x720 on the software
// renderer: sorting, culling, batching and drawing, one whole frame per iteration.
// "Grouped": sprites of one texture share their orders, so runs batch well (few draw calls);
// "Interleaved": random orders mix the textures, the worst case for batching;
// "Moving": grouped, and every sprite moves each frame (world matrices recomputed);
// "OffScreen": every sprite lies outside the view: the pass's own share (sorting and culling).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/HeadlessBackend.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr float FRAME = 1.0f / 60.0f;

std::string Art(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "platform" / "render" / "data" / name)
        .string();
}

enum class Layout { Grouped, Interleaved, Moving, OffScreen };

void SpriteFrame(benchmark::State& state, Layout layout) {
    World::Get().Reset();
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(3.6f);  // 100 pixels per unit

    // Art drawn at its natural size, about 64 pixels across: rasterised for the screen, one
    // texture pixel to one screen pixel, as the game draws it.
    const std::vector<SpriteHandle> sprites = {Sprite::Load(Art("star.svg"), 400.0f), Sprite::Load(Art("badge.svg"), 400.0f),
                                               Sprite::Load(Art("quarters.svg"), 156.25f),
                                               Sprite::Load(Art("white.svg"), 156.25f)};
    SeededGenerator random("render-bench");
    random.Seed(7);
    std::vector<Transform*> transforms;
    for (int i = 0; i < SPRITES; ++i) {
        const int kind = i % 4;
        auto* g = GameObject::Create("Sprite");
        // Inside the 12.8 x 7.2 view.
        const float away = layout == Layout::OffScreen ? 100.0f : 0.0f;
        g->transform()->SetPosition({away + random.Range(-6.4f, 6.4f), random.Range(-3.6f, 3.6f), 0.0f});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(sprites[static_cast<std::size_t>(kind)]);
        r->sortingOrder = layout == Layout::Interleaved ? random.Range(0, 1000) : kind;
        transforms.push_back(g->transform());
    }
    World::Get().RunFrame(FRAME);

    float t = 0.0f;
    for (auto _ : state) {
        if (layout == Layout::Moving) {
            t += FRAME;
            const float dx = 0.001f * (static_cast<float>(static_cast<int>(t * 60.0f) % 2) * 2.0f - 1.0f);
            for (Transform* tr : transforms) {
                const Vector3 p = tr->localPosition();
                tr->SetLocalPosition({p.x + dx, p.y, p.z});
            }
        }
        World::Get().RunFrame(FRAME);
    }
    const RenderStats& stats = RenderSystem::Get().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawn;
    state.counters["triangles"] = stats.triangles;
    World::Get().Reset();
}

void BM_Sprites2000Grouped(benchmark::State& state) { SpriteFrame(state, Layout::Grouped); }
void BM_Sprites2000Interleaved(benchmark::State& state) { SpriteFrame(state, Layout::Interleaved); }
void BM_Sprites2000Moving(benchmark::State& state) { SpriteFrame(state, Layout::Moving); }
void BM_Sprites2000OffScreen(benchmark::State& state) { SpriteFrame(state, Layout::OffScreen); }

BENCHMARK(BM_Sprites2000Grouped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000Interleaved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000OffScreen)->Unit(benchmark::kMillisecond);

}  // namespace
