/*
 * Checks the log's text formatting and line capture, and the random generators' repeatability
 * under a master seed. The log tests pass values through placeholders and compare the resulting
 * text. The random tests set a seed, draw, set it again and expect the same draws, so the order of
 * the calls matters as much as the seed.
 */
#include <gtest/gtest.h>

#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <vector>

using namespace engine;

namespace {

enum class Colour { Red = 0, Green = 1 };
ENGINE_ENUM_NAMES(Colour, {Colour::Red, "Red"}, {Colour::Green, "Green"})

TEST(LogFormat, PlaceholdersAndNumberPatterns) {
    struct Case {
        std::string format;
        std::string expected;
    };
    // The arguments are "global", 7, 16/9, 0.5 and Green. With # a digit shows only if needed, so
    // 0.5 gives ".5" and 7 has no point, while 0 forces the digit. An index without an argument
    // stays as written, and doubled braces become literal ones.
    const std::vector<Case> cases = {
        {"id={0}", "id=global"},
        {"{1} then {0}", "7 then global"},
        {"{2:##.##}", "1.78"},
        {"{3:##.##}", ".5"},
        {"{3:0.00}", "0.50"},
        {"{1:##.##}", "7"},
        {"{4}", "Green"},
        {"{9} stays", "{9} stays"},
        {"{{0}}", "{0}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::Format(c.format, {"global", 7, 16.0f / 9.0f, 0.5, Colour::Green}), c.expected) << c.format;
    }
}

TEST(LogOutput, ObserversSeeLinesWhileOutputIsOff) {
    LogCapture capture;
    Log::SetOutputEnabled(false);
    Log::Warning("[Test] {0} of {1}", 1, 2);
    // Switched back on before the ASSERT, which leaves the test at once on failure and would
    // otherwise keep output off for later tests.
    Log::SetOutputEnabled(true);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "[Test] 1 of 2");
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
}

TEST(RandomSeeding, MasterSeedRepeatsEveryGenerator) {
    // Made before the seed is set, so seeding has to reach generators that already exist.
    SeededGenerator named("test.named");
    Random::SetMasterSeed(42);
    const int a = Random::Range(0, 1000000);
    const int b = named.Range(0, 1000000);
    Random::SetMasterSeed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(named.Range(0, 1000000), b);
}

TEST(RandomSeeding, FloatRangeIncludesBothEnds) {
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
    // Equal bounds are allowed for integers and give that bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace

const std::vector<int> GOLDEN_INTS = {74, 1, 58, 82, 39, 64};
constexpr float GOLDEN_FLOAT = 0.084270775f;

TEST(RandomSeeding, DrawsAreTheOwnArithmeticOfTheGameOnEveryStandardLibrary) {
    // These numbers come from the standard's fixed generator and the engine's own mapping to
    // ranges, so a seeded run gives them on every standard library and in the browser build.
    Random::SetMasterSeed(7);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 100));
    // The seventh draw after seeding; adding or removing a draw before it would change its value.
    const float f = Random::Range(0.0f, 1.0f);
    Random::SetMasterSeed(7);
    std::vector<int> again;
    for (int i = 0; i < 6; ++i) again.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, again);
    EXPECT_EQ(ints, GOLDEN_INTS);
    EXPECT_FLOAT_EQ(f, GOLDEN_FLOAT);
    // Every value of a small range comes out, none outside it, about equally often.
    std::vector<int> counts(3, 0);
    // The upper bound is excluded, so the draws are -1, 0 and 1, moved to indexes 0 to 2. Anything
    // else makes at() throw.
    for (int i = 0; i < 30000; ++i) ++counts.at(static_cast<std::size_t>(Random::Range(-1, 2) + 1));
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}
