// Headless frame time on the software renderer of what fades as one picture: one of the game's
// officers in the world (a camera of size 2.5 on 1280x720, so he stands about 400 pixels tall) and
// a full-screen interface panel (a cover and a badge, as the scene transition shows), each at full
// opacity (drawn part by part, as always) and half faded (drawn through an offscreen layer).

#include <benchmark/benchmark.h>

#include "platform/app/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

void FigureFrame(benchmark::State& state, float opacity) {
    World::Get().Reset();
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    auto* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0.0f, 1.0f, -10.0f});
    camera->AddComponent<Camera>()->SetOrthographicSize(2.5f);
    auto* cop = GameObject::Create("Cop")->AddComponent<SkeletonAnimation>();
    cop->dataPath = "skeletons/RegularCop";
    cop->initialAnimation = "stand";
    if (!cop->Initialize()) {
        state.SkipWithError("the officer's figure does not load");
        return;
    }
    cop->SetOpacity(opacity);
    World::Get().RunFrame(FRAME);
    for (auto _ : state) World::Get().RunFrame(FRAME);
    state.counters["drawCalls"] = RenderSystem::Get().stats().drawCalls;
    World::Get().Reset();
}

void PanelFrame(benchmark::State& state, float opacity) {
    World::Get().Reset();
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto backend = HeadlessBackend::Create(width, height);
    if (!backend) {
        state.SkipWithError("no headless back end");
        return;
    }
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<CanvasScaler>()->referenceResolution = {1920.0f, 1080.0f};
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasGroup>()->alpha = opacity;
    auto* cover = RectTransform::Of(GameObject::Create("Cover", root->transform()));
    cover->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    cover->gameObject()->AddComponent<Image>()->color = {0.2f, 0.3f, 0.6f, 1.0f};
    auto* badge = RectTransform::Of(GameObject::Create("Badge", root->transform()));
    badge->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    badge->SetSizeDelta({300.0f, 300.0f});
    badge->gameObject()->AddComponent<Image>()->color = {1.0f, 0.8f, 0.2f, 1.0f};
    World::Get().RunFrame(FRAME);
    for (auto _ : state) World::Get().RunFrame(FRAME);
    World::Get().Reset();
}

void BM_FigureOpaque(benchmark::State& state) { FigureFrame(state, 1.0f); }
void BM_FigureHalfFaded(benchmark::State& state) { FigureFrame(state, 0.5f); }
void BM_PanelOpaque(benchmark::State& state) { PanelFrame(state, 1.0f); }
void BM_PanelHalfFaded(benchmark::State& state) { PanelFrame(state, 0.5f); }

BENCHMARK(BM_FigureOpaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureHalfFaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelOpaque)->Args({1280, 720})->Args({2732, 2048})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelHalfFaded)->Args({1280, 720})->Args({2732, 2048})->Unit(benchmark::kMillisecond);

}  // namespace
