#pragma once
// Random numbers. The engine's global generator, plus named generators (such as the list
// shuffler's) that all follow one master seed: the --seed of the command line, or the clock.

#include <cstdint>
#include <random>  // std::mt19937 only: its output is fixed by the standard
#include <string>

namespace engine {

// A generator of its own that re-seeds whenever the master seed is set.
class SeededGenerator {
public:
    explicit SeededGenerator(std::string name);
    ~SeededGenerator();
    SeededGenerator(const SeededGenerator&) = delete;
    SeededGenerator& operator=(const SeededGenerator&) = delete;

    std::mt19937& engine() { return _engine; }
    const std::string& name() const { return _name; }
    void Seed(std::uint32_t masterSeed);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // Uniform integer in [0, bound); 0 for a bound of 0 or 1. The same numbers on every
    // standard library for one seed.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::string _name;
    std::mt19937 _engine;
};

class Random {
public:
    // The engine's global generator.
    static SeededGenerator& Global();

    // Seeds the global generator and every named generator, now and when they are created later.
    static void SetMasterSeed(std::uint32_t seed);
    static std::uint32_t MasterSeed();

    static int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
    static float Value() { return Global().Value(); }
};

}  // namespace engine
