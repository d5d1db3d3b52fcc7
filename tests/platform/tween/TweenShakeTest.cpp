/*
 * Runs position shakes frame by frame and checks what must hold for a random motion: the offset
 * from the start stays within the strength on each axis, and the object is exactly where it began
 * once the shake ends. A table varies strength, settings and world or local space. A second test
 * checks that the random path follows from the master seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::TweenFixture;

namespace {

using TweenShake = TweenFixture;

// A power of two, so frame times add up without rounding: 128 steps make exactly 2 s.
constexpr float STEP = 1.0f / 64.0f;

TEST_F(TweenShake, EndsWhereItBeganAndStaysWithinItsStrength) {
    struct Case {
        const char* label;
        Vector3 strength;
        bool flat;  // given as one float: x and y only
        ShakeSettings settings;
        bool local;
    };
    const std::vector<Case> cases = {
        {"float strength, fading", {1.0f, 1.0f, 0.0f}, true, {}, false},
        {"vector strength with depth, no fade", {2.0f, 0.5f, 1.0f}, false, {10, 90.0f, false, false}, false},
        {"snapping", {8.0f, 8.0f, 0.0f}, true, {10, 90.0f, true, true}, true},
        {"no randomness: one line", {1.0f, 1.0f, 0.0f}, true, {12, 0.0f, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Get().Reset();
        GameObject* parent = GameObject::Create("Parent");
        // The parent's offset keeps the two spaces apart: the child starts at x 3.25 locally but
        // 13.25 in the world.
        parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        GameObject* g = GameObject::Create("Shaken", parent->transform());
        Transform* t = g->transform();
        t->SetLocalPosition({3.25f, 4.0f, 5.0f});
        const auto read = [&] { return c.local ? t->localPosition() : t->position(); };
        const Vector3 start = read();

        Tween shake = c.local ? (c.flat ? ShakeLocalPosition(t, 2.0f, c.strength.x, c.settings)
                                        : ShakeLocalPosition(t, 2.0f, c.strength, c.settings))
                              : (c.flat ? ShakePosition(t, 2.0f, c.strength.x, c.settings)
                                        : ShakePosition(t, 2.0f, c.strength, c.settings));
        float largest = 0.0f;
        float largestLate = 0.0f;
        Vector3 firstOffset{};
        for (int frame = 1; frame < 128; ++frame) {
            World::Get().RunFrame(STEP);
            const Vector3 o = read() - start;
            ASSERT_LE(std::fabs(o.x), c.strength.x + 1e-4f) << "frame " << frame;
            ASSERT_LE(std::fabs(o.y), c.strength.y + 1e-4f) << "frame " << frame;
            ASSERT_LE(std::fabs(o.z), c.strength.z + 1e-4f) << "frame " << frame;
            if (c.settings.snapping) {
                EXPECT_EQ(o.x, std::round(o.x));
                EXPECT_EQ(o.y, std::round(o.y));
            }
            if (c.settings.randomness == 0.0f) {
                // The first offset long enough to give a reliable direction becomes the reference.
                // A cross product of zero then means the same line: (0.3, 0.4) and (-0.6, -0.8)
                // give -0.24 + 0.24.
                if (firstOffset.Length() < 0.05f) firstOffset = o;
                EXPECT_NEAR(firstOffset.x * o.y - firstOffset.y * o.x, 0.0f, 1e-4f) << "frame " << frame;
            }
            largest = std::max(largest, o.Length());
            if (frame > 96) largestLate = std::max(largestLate, o.Length());
        }
        // The limits above would also hold for an object that stands still, so some real movement
        // is required.
        EXPECT_GT(largest, 0.3f * c.strength.x) << "it shook";
        if (c.settings.fadeOut) {
            EXPECT_LT(largestLate, 0.5f * largest) << "it faded";
        }
        // Frame 128 reaches 2 s; the start has to come back exactly, with no tolerance.
        World::Get().RunFrame(STEP);
        EXPECT_EQ(read(), start);
        EXPECT_FALSE(shake.IsActive());
    }
}

TEST_F(TweenShake, SeededRunsRepeat) {
    const auto path = [](std::uint32_t seed) {
        World::Get().Reset();
        // Seeded after the reset and before the shake exists, so runs with equal seeds draw from
        // the same state.
        Random::SetMasterSeed(seed);
        GameObject* g = GameObject::Create("Shaken");
        ShakePosition(g->transform(), 1.0f, 2.0f);
        std::vector<float> xs;
        for (int i = 0; i < 32; ++i) {
            World::Get().RunFrame(STEP);
            xs.push_back(g->transform()->position().x);
        }
        return xs;
    };
    EXPECT_EQ(path(11), path(11));
    EXPECT_NE(path(11), path(12));
}

}  // namespace
