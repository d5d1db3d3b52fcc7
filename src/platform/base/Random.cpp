#include "platform/base/Random.h"

#include <algorithm>
#include <chrono>
#include <limits>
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

std::uint32_t SeededGenerator::Below(std::uint32_t bound) {
    // Rejection of the top, incomplete stretch of the generator's range keeps every value
    // equally likely; the standard distributions are avoided because each standard library
    // draws them differently, and a seeded run must repeat everywhere.
    if (bound <= 1) return 0;
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() -
                                (std::numeric_limits<std::uint32_t>::max() % bound + 1) % bound;
    std::uint32_t draw = static_cast<std::uint32_t>(_engine());
    while (draw > limit) draw = static_cast<std::uint32_t>(_engine());
    return draw % bound;
}

int SeededGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float SeededGenerator::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // Drawn on a closed grid so that both ends can come out.
    constexpr std::uint32_t steps = 1u << 24;
    const float t = static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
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
