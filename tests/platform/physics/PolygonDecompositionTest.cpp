/*
 * Tests PolygonDecomposition by itself, without a world or bodies. A parameterised test splits
 * each outline of a table and checks the pieces one by one, then their summed area against the
 * known one. Two plain tests cover refusal: the error text Decompose gives for unusable outlines,
 * and the input ConvexHull welds or turns down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/PolygonDecomposition.h"

namespace {

using engine::PolygonDecomposition;
using engine::Vector2;

// Corners start at (radius, 0) and run counter-clockwise. Twelve at radius 1 enclose 12 / 2 *
// sin(30 degrees) = 3, the area the table expects.
std::vector<Vector2> RegularPolygon(int corners, float radius) {
    std::vector<Vector2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * engine::PI * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// Takes the cross product of each two neighbouring edges, wrapping round at the end: a left turn
// is positive, so a counter-clockwise unit square gives 1 at each corner and a clockwise one -1.
// The small negative limit lets straight corners and rounding pass.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i];
        const Vector2 b = p[(i + 1) % p.size()];
        const Vector2 c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

struct OutlineCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::vector<Vector2> outline;
    float area;  // expected total area of the pieces
    // An upper limit, not an exact count, so a split into fewer pieces also passes.
    std::size_t maxPieces;
};

class PhysicsPolygonSplit : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(PhysicsPolygonSplit, CoversTheOutlineWithSmallConvexCounterClockwisePieces) {
    std::vector<std::vector<Vector2>> pieces;
    std::string error;
    ASSERT_TRUE(PolygonDecomposition::Decompose(GetParam().outline, pieces, error)) << error;
    ASSERT_GE(pieces.size(), 1u);
    EXPECT_LE(pieces.size(), GetParam().maxPieces);
    float area = 0.0f;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), static_cast<std::size_t>(PolygonDecomposition::MAX_VERTICES));
        EXPECT_GE(piece.size(), 3u);
        EXPECT_TRUE(IsConvexCcw(piece));
        // SignedArea2 is twice the area, hence the half. Being signed, a clockwise piece would
        // lower the sum instead of adding to it.
        area += PolygonDecomposition::SignedArea2(piece) * 0.5f;
    }
    EXPECT_NEAR(area, GetParam().area, 1e-3f);
}

// The areas can be checked by hand: the L is 2x1 plus 1x1 = 3, and the comb is a 5x1 back with
// three 1x1 teeth = 8.
INSTANTIATE_TEST_SUITE_P(
    PhysicsOutlines, PhysicsPolygonSplit,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        OutlineCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1},
        OutlineCase{"DuplicateAndStraightCorners", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.0f, 1},
        OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 2},
        OutlineCase{"TwelveCorners", RegularPolygon(12, 1.0f), 3.0f, 2},
        OutlineCase{"Comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                    8.0f, 7}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(PhysicsPolygonSplitErrors, RejectsOutlinesWithoutAreaOrCrossingThemselves) {
    // The fourth outline dips to (1, -1) and so cuts its own bottom edge twice. The NAN case
    // expects its own message, since comparisons with NaN are false and area or crossing checks
    // could not judge it.
    const std::vector<std::pair<std::vector<Vector2>, std::string>> cases = {
        {{{0, 0}, {1, 1}}, "the outline encloses no area"},
        {{{0, 0}, {1, 0}, {2, 0}}, "the outline encloses no area"},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "the outline crosses itself"},
        {{{0, 0}, {2, 0}, {2, 2}, {1, -1}, {0, 2}}, "the outline crosses itself"},
        {{{0, 0}, {NAN, 0}, {1, 1}}, "a point is not a finite number"},
    };
    for (const auto& [outline, expected] : cases) {
        std::vector<std::vector<Vector2>> pieces;
        std::string error;
        EXPECT_FALSE(PolygonDecomposition::Decompose(outline, pieces, error)) << expected;
        EXPECT_EQ(error, expected);
        EXPECT_TRUE(pieces.empty());
    }
}

TEST(PhysicsPolygonSplitErrors, HullWeldsNearCornersAndRejectsSlivers) {
    std::vector<Vector2> hull;
    // The corner at 0.001 welds with (0, 0), and (0.5, 0.5) lies on the edge from (0, 0) to (1,
    // 1), so three corners remain.
    EXPECT_TRUE(PolygonDecomposition::ConvexHull({{0, 0}, {1, 0}, {1, 1}, {0.001f, 0.001f}, {0.5f, 0.5f}}, hull));
    EXPECT_EQ(hull.size(), 3u);
    // Three distinct corners, but so nearly in line that they enclose almost nothing.
    EXPECT_FALSE(PolygonDecomposition::ConvexHull({{0, 0}, {1, 0}, {2, 1e-7f}}, hull));
    // These corners are no farther apart than the pair welded above, so too few remain for a hull.
    EXPECT_FALSE(PolygonDecomposition::ConvexHull({{0, 0}, {0.001f, 0}, {0, 0.001f}}, hull));
}

}  // namespace
