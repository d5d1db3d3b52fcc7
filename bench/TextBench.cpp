// Text on the software renderer, headless at 1280x720:
// "CachedLineDraw/0": drawing one laid-out line in white (one textured quad through
// SDL_RenderGeometry); "/1": the same tinted, which the software renderer blends per pixel in
// plain C (a graphics card tints for free);
// "CachedLineLookup": asking for a line that is already laid out (the cache's key and look-up);
// "FirstLayout/<script>": laying out and rasterising a line nobody holds, from its text, at the
// size the faces were last set to; "FirstLayoutNewSize/<script>": the same at another size each
// time, which resizes the faces (SDL2_ttf then renders every glyph again);
// "FirstLayoutBestFit": the same for a label that must shrink to fit its box;
// "FrameWith50Labels": a whole frame with fifty world-space labels, cached;
// "LongWord/<characters>": laying out and rasterising a text without a single space in a box
// 600 units wide, so that every line is cut out of the one word.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextRenderer.h"

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

struct Sample {
    const char* locale;
    const char* text;
};
const Sample SAMPLES[] = {
    {"de", "Antworten, um fortzufahren"},
    {"zh", "小偷在哪里？找到警车，抓住坏人！"},
    {"th", "ตอบเพื่อดำเนินการต่อ"},
};

TextStyle LineStyle(const Sample& sample) {
    TextStyle style;
    style.fontSize = 32.0f;
    style.locale = sample.locale;
    return style;
}

std::unique_ptr<HeadlessBackend> Start(benchmark::State& state) {
    World::Get().Reset();
    auto backend = HeadlessBackend::Create(1280, 720);
    if (!backend) state.SkipWithError("no headless back end");
    return backend;
}

void BM_TextCachedLineDraw(benchmark::State& state) {
    auto backend = Start(state);
    if (!backend) return;
    const TextLayoutHandle layout = TextLayout::Create(SAMPLES[0].text, LineStyle(SAMPLES[0]));
    DrawBatch batch;
    const Matrix2D at{1.0f, 0.0f, 0.0f, 1.0f, 100.0f, 100.0f};
    const Color color = state.range(0) == 0 ? Color::White() : Color{0.2f, 0.4f, 1.0f, 1.0f};
    layout->texture()->Get();  // made on the card before timing
    for (auto _ : state) {
        batch.Begin(backend->renderer());
        layout->Draw(batch, at, color);
        batch.Flush();
    }
    state.counters["pixels"] = static_cast<double>(layout->texture()->pixelWidth() * layout->texture()->pixelHeight());
    World::Get().Reset();
}

void BM_TextCachedLineLookup(benchmark::State& state) {
    const TextStyle style = LineStyle(SAMPLES[0]);
    const TextLayoutHandle held = TextLayout::Create(SAMPLES[0].text, style);
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Create(SAMPLES[0].text, style));
}

void BM_TextFirstLayout(benchmark::State& state) {
    const Sample& sample = SAMPLES[state.range(0)];
    const TextStyle style = LineStyle(sample);
    TextLayout::Create(sample.text, style);  // faces opened once, as in a running game
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Create(sample.text, style));
    state.SetLabel(sample.locale);
}

void BM_TextFirstLayoutNewSize(benchmark::State& state) {
    const Sample& sample = SAMPLES[state.range(0)];
    TextStyle style = LineStyle(sample);
    TextLayout::Create(sample.text, style);
    int i = 0;
    for (auto _ : state) {
        style.fontSize = (++i % 2 == 0) ? 32.0f : 30.0f;
        benchmark::DoNotOptimize(TextLayout::Create(sample.text, style));
    }
    state.SetLabel(sample.locale);
}

void BM_TextFirstLayoutBestFit(benchmark::State& state) {
    TextStyle style = LineStyle(SAMPLES[0]);
    style.fontSize = 48.0f;
    style.boxSize = {180.0f, 60.0f};
    style.bestFit = true;
    TextLayout::Create(SAMPLES[0].text, style);
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Create(SAMPLES[0].text, style));
}

void BM_TextFrameWith50Labels(benchmark::State& state) {
    auto backend = Start(state);
    if (!backend) return;
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(3.6f);
    for (int i = 0; i < 50; ++i) {
        auto* g = GameObject::Create("Label");
        g->transform()->SetPosition({-5.0f + static_cast<float>(i % 5) * 2.5f, -3.2f + static_cast<float>(i / 5) * 0.7f, 0.0f});
        auto* text = g->AddComponent<TextRenderer>();
        text->SetText(SAMPLES[i % 3].text);
        text->SetLocale(SAMPLES[i % 3].locale);
        text->SetFontSize(20.0f);
    }
    World::Get().RunFrame(FRAME);
    for (auto _ : state) World::Get().RunFrame(FRAME);
    state.counters["drawCalls"] = RenderSystem::Get().stats().drawCalls;
    World::Get().Reset();
}

void BM_TextLongWord(benchmark::State& state) {
    TextStyle style = LineStyle(SAMPLES[0]);
    style.boxSize = {600.0f, 0.0f};
    std::string text;
    const std::string piece = "Polizeiwache";
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += piece;
    text.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Create(text, style));
    state.counters["lines"] = static_cast<double>(TextLayout::Create(text, style)->lines().size());
}

BENCHMARK(BM_TextCachedLineDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextCachedLineLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFirstLayout)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFirstLayoutNewSize)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFirstLayoutBestFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameWith50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLongWord)->Arg(40000)->Arg(160000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
