// Loading a scene document of 2,000 and 20,000 objects with a few components each: parse, build,
// wake. The big documents grow once by more groups and once by bigger groups, so that a cost
// that grows with the number of roots or with the number of siblings shows in either.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

namespace {

// Times the path from JSON text to live objects in three cuts: parsing with building and waking,
// building and waking from a document parsed beforehand, and parsing alone. MakeDocument writes
// the text, using the type, field and method names under which three small components are
// registered below. The two cuts that create objects empty the world after each iteration with the
// clock stopped, so one load's objects do not weigh on the next.
class BenchMover : public engine::Component {
public:
    float speed = 0.0f;
    engine::Vector2 direction;
    engine::Color tint;
    std::string label;
    void Awake() override { speed += 1.0f; }
};

// Carries the fields that take more than copying a number: references given as paths, a list, and
// an event bound to a method by its name.
class BenchLink : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<BenchMover> mover;
    std::vector<int> steps;
    engine::SceneEvent onArrive;
    void Arrive() {}
};

// The document gives this type no "fields" entry, so ticks starts from its initial 0.
class BenchTicker : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

ENGINE_REGISTER_COMPONENT(BenchMover, [](auto& type) {
    type.Field("speed", &BenchMover::speed)
        .Field("direction", &BenchMover::direction)
        .Field("tint", &BenchMover::tint)
        .Field("label", &BenchMover::label);
});
// These strings must stay equal to the keys MakeDocument writes. Arrive is registered as well,
// because onArrive refers to it only by text.
ENGINE_REGISTER_COMPONENT(BenchLink, [](auto& type) {
    type.Field("target", &BenchLink::target)
        .Field("mover", &BenchLink::mover)
        .Field("steps", &BenchLink::steps)
        .Field("onArrive", &BenchLink::onArrive)
        .Method("Arrive", &BenchLink::Arrive);
});
ENGINE_REGISTER_COMPONENT(BenchTicker, [](auto& type) { type.Field("ticks", &BenchTicker::ticks); });

// Roots with children each; every child moves, links to its neighbour and is wired to it.
std::string MakeDocument(int groups, int perGroup) {
    // Made an array from the start, so that zero groups would still give an empty list and not
    // null.
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < groups; ++g) {
        const std::string group = "Group" + std::to_string(g);
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < perGroup; ++i) {
            // Wraps round within the group: of 49 children, Item0 links to Item1 and Item48 back
            // to Item0. Apart from that last one, each link names an object that comes later in
            // the text.
            const std::string next = group + "/Item" + std::to_string((i + 1) % perGroup);
            // In nlohmann's nested braces, a list made up only of pairs that begin with a string
            // becomes an object, and other lists become arrays. So {1, 0} and {1, 2, 3} are
            // arrays, and onArrive is an array holding one listener object.
            children.push_back({
                {"name", "Item" + std::to_string(i)},
                {"tag", "Item"},
                {"transform", {{"position", {i * 1.5, g * 2.0}}, {"rotation", i * 3}, {"scale", 1}}},
                {"components",
                 {{{"type", "BenchMover"},
                   {"fields", {{"speed", i * 0.5}, {"direction", {1, 0}}, {"tint", "#3366cc"}, {"label", "item"}}}},
                  {{"type", "BenchLink"},
                   {"fields",
                    {{"target", next},
                     {"mover", next},
                     {"steps", {1, 2, 3}},
                     {"onArrive", {{{"target", {{"path", next}, {"type", "BenchLink"}}}, {"method", "Arrive"}}}}}}},
                  {{"type", "BenchTicker"}}}},
            });
        }
        objects.push_back({{"name", group}, {"children", children}});
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void ResetWorld(benchmark::State& state) {
    state.PauseTiming();
    // Starts first: destroying thousands of components still queued for Start is slow in itself.
    engine::World::Get().RunStarts();
    engine::World::Get().Reset();
    state.ResumeTiming();
}

// Arguments: groups, objects per group (1 + children).
void Sizes(benchmark::internal::Benchmark* b) {
    // 40 x 50 gives 2,000 objects. 400 x 50 and 40 x 500 both give 20,000, the first with ten
    // times the roots, the second with ten times the objects in each group.
    b->Args({40, 50})->Args({400, 50})->Args({40, 500});
}

int Groups(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
// The second argument counts the group's root too, so 50 means 49 children. That is why the
// "objects" counters can simply multiply the two arguments.
int Children(const benchmark::State& state) { return static_cast<int>(state.range(1)) - 1; }

void BM_SceneLoad_ParseBuildWake(benchmark::State& state) {
    const std::string text = MakeDocument(Groups(state), Children(state));
    for (auto _ : state) {
        auto roots = engine::SceneLoader::LoadText(text, "scenes/Bench.json");
        benchmark::DoNotOptimize(roots.data());
        ResetWorld(state);
    }
    state.counters["objects"] = static_cast<double>(state.range(0) * state.range(1));
    state.counters["kB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_SceneLoad_ParseBuildWake)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_SceneLoad_BuildWake(benchmark::State& state) {
    // Parsed once, ahead of the loop, and loaded again in each iteration. The gap between this
    // time and that of BM_SceneLoad_ParseBuildWake at the same size is roughly the parser's share.
    const auto document = engine::SceneLoader::Parse(MakeDocument(Groups(state), Children(state)), "scenes/Bench.json");
    for (auto _ : state) {
        auto roots = engine::SceneLoader::Load(*document, "scenes/Bench.json");
        benchmark::DoNotOptimize(roots.data());
        ResetWorld(state);
    }
    state.counters["objects"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_SceneLoad_BuildWake)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_SceneLoad_Parse(benchmark::State& state) {
    // The smallest of the sizes above: 40 groups of one root and 49 children, 2,000 objects.
    const std::string text = MakeDocument(40, 49);
    for (auto _ : state) {
        auto document = engine::SceneLoader::Parse(text, "scenes/Bench.json");
        benchmark::DoNotOptimize(document.get());
    }
}
BENCHMARK(BM_SceneLoad_Parse)->Unit(benchmark::kMillisecond);

}  // namespace
