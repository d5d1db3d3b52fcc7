#include "platform/base/Random.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::uint32_t masterSeed =
        static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::vector<SeededGenerator*> generators;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::uint32_t Mix(std::uint32_t seed, const std::string& name) {
    // FNV-1a over the name, folded with the seed: each generator draws its own sequence.
    std::uint32_t h = 2166136261u ^ seed;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

SeededGenerator::SeededGenerator(std::string name) : _name(std::move(name)) {
    auto& registry = GetRegistry();
    registry.generators.push_back(this);
    Seed(registry.masterSeed);
}

SeededGenerator::~SeededGenerator() {
    auto& generators = GetRegistry().generators;
    generators.erase(std::remove(generators.begin(), generators.end(), this), generators.end());
}

void SeededGenerator::Seed(std::uint32_t masterSeed) { _engine.seed(Mix(masterSeed, _name)); }

int SeededGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_engine);
}

float SeededGenerator::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // Drawn on a closed grid so that both ends can come out.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    const float t = static_cast<float>(d(_engine)) / static_cast<float>(steps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

SeededGenerator& Random::Global() {
    static SeededGenerator global("global");
    return global;
}

void Random::SetMasterSeed(std::uint32_t seed) {
    auto& registry = GetRegistry();
    registry.masterSeed = seed;
    Global();  // make sure the global generator exists, so it is seeded too
    for (SeededGenerator* g : registry.generators) g->Seed(seed);
}

std::uint32_t Random::MasterSeed() { return GetRegistry().masterSeed; }

}  // namespace engine
