#pragma once
// Polygon helpers for the colliders: convex hulls that the physics world accepts, and the split of
// a simple (possibly concave) outline into convex pieces of at most MAX_VERTICES corners.

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

class PolygonDecomposition {
public:
    static constexpr int MAX_VERTICES = 8;
    // Corners closer than this are one corner; the solver cannot tell them apart.
    static constexpr float WELD_DISTANCE = 0.005f;
    // Pieces with less area than this are slivers the solver cannot use.
    static constexpr float MIN_AREA = 1e-6f;

    // The counter-clockwise convex hull of `points`, welded and without collinear corners.
    // False when the hull is degenerate (fewer than three corners or no area).
    static bool ConvexHull(const std::vector<Vector2>& points, std::vector<Vector2>& hull);

    // Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most
    // MAX_VERTICES corners. False, with a reason in `error`, for degenerate or self-crossing outlines.
    static bool Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces,
                          std::string& error);

    // Twice the signed area: positive for counter-clockwise outlines.
    static float SignedArea2(const std::vector<Vector2>& outline);
};

}  // namespace engine
