// One frame of 200 skeletal figures of 20 bones each: advance the animations, pose the skeletons,
// compute world transforms (and, separately, collect the quads a render pass would draw).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonQuads.h"

using namespace engine;

namespace {

// Writes a small body as document text, loads it into skeleton data and poses many figures made
// from that one data. Two of the benchmarks drive the figures by hand: time is advanced, the pose
// is applied to the skeleton, and world transforms are computed from it, in that order; one of
// them then turns the result into quads. The third puts the data in the cache under a path and
// lets World frames drive components that name this path. Loading and building stay outside the
// timed loops.
constexpr int FIGURES = 200;
constexpr float FRAME = 1.0f / 60.0f;

// A body of 20 bones (spine, head, two arms and two legs of three bones each, and a few extras),
// 16 slots, and two looping animations that key every bone with eased curves.
std::string BodyDocument() {
    struct B {
        const char* name;
        const char* parent;
    };
    // An empty parent marks the root, and every other bone stands after its parent in the table.
    const B bones[] = {{"root", ""},       {"hip", "root"},      {"spine1", "hip"},    {"spine2", "spine1"},
                       {"chest", "spine2"}, {"neck", "chest"},    {"head", "neck"},     {"hat", "head"},
                       {"armL1", "chest"},  {"armL2", "armL1"},   {"handL", "armL2"},   {"armR1", "chest"},
                       {"armR2", "armR1"},  {"handR", "armR2"},   {"legL1", "hip"},     {"legL2", "legL1"},
                       {"footL", "legL2"},  {"legR1", "hip"},     {"legR2", "legR1"},   {"footR", "legR2"}};
    std::string doc = "{ \"bones\": [";
    for (std::size_t i = 0; i < std::size(bones); ++i) {
        doc += std::string(i ? "," : "") + "{\"name\":\"" + bones[i].name + "\"";
        if (*bones[i].parent) {
            // The rotation spreads the bones over fixed values from 0 to 39: bone 5 gets 35, while
            // bone 6 wraps from 42 to 2.
            doc += std::string(",\"parent\":\"") + bones[i].parent + "\",\"y\":0.4,\"rotation\":" +
                   std::to_string(i * 7 % 40);
        }
        doc += "}";
    }
    doc += "], \"slots\": [";
    // Starting at 4 leaves root, hip and the two lower spine bones without a slot, so the first
    // slot is s4 on the chest. The comma test must use the same 4.
    for (std::size_t i = 4; i < std::size(bones); ++i) {
        doc += std::string(i > 4 ? "," : "") + "{\"name\":\"s" + std::to_string(i) + "\",\"bone\":\"" + bones[i].name +
               "\",\"attachment\":\"a\"}";
    }
    doc += "], \"skins\": { \"default\": {";
    // Slot and attachment names must match those written above, so this loop runs over the same
    // bones.
    for (std::size_t i = 4; i < std::size(bones); ++i) {
        doc += std::string(i > 4 ? "," : "") + "\"s" + std::to_string(i) +
               "\":{\"a\":{\"image\":\"part\",\"width\":0.3,\"height\":0.5,\"y\":0.2}}";
    }
    doc += "} }, \"animations\": {";
    const char* names[] = {"walk", "run"};
    for (int a = 0; a < 2; ++a) {
        doc += std::string(a ? "," : "") + "\"" + names[a] + "\": { \"bones\": {";
        for (std::size_t i = 0; i < std::size(bones); ++i) {
            // The last key, at 0.8, returns to the angle of the first, so the loop closes without
            // a jump. The second key is 10 for walk and 15 for run. Curves appear both by name and
            // as four numbers, and the third key gives none.
            doc += std::string(i ? "," : "") + "\"" + bones[i].name + "\": { \"rotate\": [" +
                   "{\"time\":0,\"angle\":0,\"curve\":\"InOutSine\"},{\"time\":0.25,\"angle\":" +
                   std::to_string(10 + a * 5) +
                   ",\"curve\":[0.3,0,0.7,1]},{\"time\":0.5,\"angle\":-8},{\"time\":0.8,\"angle\":0}]";
            // Only the hip also has translate keys; they end at 0.8 like the rotation, so both
            // cover the same cycle.
            if (i == 1) {
                doc += ",\"translate\":[{\"time\":0},{\"time\":0.4,\"y\":0.1,\"curve\":\"OutQuad\"},"
                       "{\"time\":0.8}]";
            }
            doc += "}";
        }
        doc += "}, \"events\": [ {\"time\":0.4,\"name\":\"step\"} ] }";
    }
    doc += "} }";
    return doc;
}

struct Figure {
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

std::vector<Figure> MakeFigures(const std::shared_ptr<const SkeletonData>& data) {
    std::vector<Figure> figures;
    SeededGenerator random("SkeletonBench");
    // A fixed seed keeps the start times the same from run to run, so that timings can be
    // compared.
    random.Seed(1);
    for (int i = 0; i < FIGURES; ++i) {
        Figure f{std::make_unique<Skeleton>(data), std::make_unique<AnimationState>(data)};
        // Start times are spread over the cycle of 0.8, so the figures do not all pass the same
        // keys in the same frame.
        f.state->SetAnimation(0, i % 2 ? "walk" : "run", true)->trackTime = random.Range(0.0f, 0.8f);
        figures.push_back(std::move(f));
    }
    return figures;
}

// Sets the animation of one figure per call, in turn. The index wraps, so frames 0 and 200 both
// pick figure 0, and the vector must hold at least FIGURES entries.
void SwitchSome(std::vector<Figure>& figures, long frame) {
    // A few figures change animation every frame, so cross-fades are always running somewhere.
    const auto i = static_cast<std::size_t>(frame % FIGURES);
    figures[i].state->SetAnimation(0, frame % 2 ? "walk" : "run", true);
}

void BM_SkeletonFrame200Figures(benchmark::State& bench) {
    const auto data = SkeletonLoader::LoadFromText(BodyDocument(), "bench-body");
    std::vector<Figure> figures = MakeFigures(data);
    long frame = 0;
    for (auto _ : bench) {
        SwitchSome(figures, frame++);
        for (Figure& f : figures) {
            f.state->Update(FRAME);
            f.state->Apply(*f.skeleton);
            f.skeleton->UpdateWorldTransform();
        }
        // Handing over a computed transform keeps the compiler from treating the posing as work
        // without a result.
        benchmark::DoNotOptimize(figures.front().skeleton->bones().back().world());
    }
    bench.counters["bones"] = static_cast<double>(data->bones().size());
}
BENCHMARK(BM_SkeletonFrame200Figures)->Unit(benchmark::kMicrosecond);

void BM_SkeletonFrame200FiguresWithQuads(benchmark::State& bench) {
    const auto data = SkeletonLoader::LoadFromText(BodyDocument(), "bench-body");
    std::vector<Figure> figures = MakeFigures(data);
    std::vector<SkeletonQuad> quads;
    // Room for one quad per slot of each figure, 200 * 16 = 3200. Clearing the vector keeps this
    // capacity, so growth does not enter the timing while no slot gives more than one quad.
    quads.reserve(FIGURES * data->slots().size());
    const Matrix2D toWorld = Matrix2D::TRS({1.0f, 2.0f}, 0.0f, {1.0f, 1.0f});
    long frame = 0;
    for (auto _ : bench) {
        SwitchSome(figures, frame++);
        quads.clear();
        for (Figure& f : figures) {
            f.state->Update(FRAME);
            f.state->Apply(*f.skeleton);
            f.skeleton->UpdateWorldTransform();
            CollectSkeletonQuads(*f.skeleton, toWorld, quads);
        }
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_SkeletonFrame200FiguresWithQuads)->Unit(benchmark::kMicrosecond);

// The same work as the game runs it: 200 world figure components, one World frame each.
void BM_SkeletonComponentsWorldFrame(benchmark::State& bench) {
    World::Get().Reset();
    // The key has to equal the dataPath set below, and the data is put in before the first
    // component is initialised.
    SkeletonDataCache::Put("bench/body", SkeletonLoader::LoadFromText(BodyDocument(), "bench/body"));
    for (int i = 0; i < FIGURES; ++i) {
        auto* f = GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();
        f->dataPath = "bench/body";
        f->initialAnimation = i % 2 ? "walk" : "run";
        // Called last, once the path and the animation name are set.
        f->Initialize();
    }
    for (auto _ : bench) World::Get().RunFrame(FRAME);
    World::Get().Reset();
}
BENCHMARK(BM_SkeletonComponentsWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
