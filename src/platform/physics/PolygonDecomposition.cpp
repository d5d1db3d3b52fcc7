/*
 * Turns raw outlines and loose points into counter-clockwise convex polygons. Decompose cleans the
 * corners, rejects crossing or empty outlines, flips clockwise ones, then keeps a small convex
 * outline whole or clips it into triangles and merges them back. During that split a polygon is a
 * list of indices into one cleaned point array, so shared edges are matched by index and never by
 * comparing coordinates. ConvexHull uses the same cleaning and area limit.
 */
#include "platform/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive when the path turns left. For (0,0),
// (1,0), (1,1) it is 1 * 1 - 0 * 1 = 1, a left turn.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A turn counts as straight when it bends by less than about a micro-radian, whatever the scale.
bool IsStraight(Vector2 a, Vector2 b, Vector2 c) {
    const float len = (b - a).Length() * (c - b).Length();
    // The cross product is both edge lengths times the sine of the turn, so scaling by the lengths
    // makes the limit an angle. A spike that doubles straight back also has a sine near zero and
    // counts as straight.
    return std::fabs(Cross(a, b, c)) <= 1e-6f * len;
}

bool SegmentsTouch(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const float d1 = Cross(q1, q2, p1);
    const float d2 = Cross(q1, q2, p2);
    const float d3 = Cross(p1, p2, q1);
    const float d4 = Cross(p1, p2, q2);
    // A proper crossing: the ends of each segment lie strictly on opposite sides of the other one.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vector2 a, Vector2 b, Vector2 p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    // A zero means an end lies on the other segment's line, and the box test tells whether it is
    // within the segment. This also catches collinear segments that overlap.
    return (d1 == 0 && onSegment(q1, q2, p1)) || (d2 == 0 && onSegment(q1, q2, p2)) ||
           (d3 == 0 && onSegment(p1, p2, q1)) || (d4 == 0 && onSegment(p1, p2, q2));
}

// Drops welded neighbours and straight corners, so every remaining corner really turns.
std::vector<Vector2> CleanOutline(const std::vector<Vector2>& outline) {
    std::vector<Vector2> out;
    for (Vector2 p : outline) {
        if (out.empty() || Vector2::Distance(out.back(), p) > PolygonDecomposition::WELD_DISTANCE) out.push_back(p);
    }
    // The outline wraps round, so its last corner is a neighbour of the first. An outline that
    // repeats its first point at the end loses the copy here.
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= PolygonDecomposition::WELD_DISTANCE) {
        out.pop_back();
    }
    bool removed = true;
    // Erasing a corner changes the turn at both neighbours, so passes repeat until one removes
    // nothing. Fewer than three corners may be left, which the callers test for.
    while (removed && out.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const std::size_t n = out.size();
            if (IsStraight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return out;
}

// Expects counter-clockwise order. A right turn within the straightness tolerance does not count
// against the polygon.
bool IsConvex(const std::vector<Vector2>& pts, const std::vector<int>& poly) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = pts[static_cast<std::size_t>(poly[(i + n - 1) % n])];
        const Vector2 b = pts[static_cast<std::size_t>(poly[i])];
        const Vector2 c = pts[static_cast<std::size_t>(poly[(i + 1) % n])];
        if (Cross(a, b, c) < 0 && !IsStraight(a, b, c)) return false;
    }
    return true;
}

// A merge can leave the ends of the old diagonal straight, and they would use up the corner limit.
// After an erase the index stays, because the next corner has moved into it.
void DropStraightCorners(const std::vector<Vector2>& pts, std::vector<int>& poly) {
    for (std::size_t i = 0; i < poly.size() && poly.size() > 3;) {
        const std::size_t n = poly.size();
        if (IsStraight(pts[static_cast<std::size_t>(poly[(i + n - 1) % n])], pts[static_cast<std::size_t>(poly[i])],
                       pts[static_cast<std::size_t>(poly[(i + 1) % n])])) {
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Joins `q` into `p` across the diagonal they share, when the result is convex and small enough.
bool TryMerge(const std::vector<Vector2>& pts, std::vector<int>& p, const std::vector<int>& q) {
    const std::size_t np = p.size();
    const std::size_t nq = q.size();
    for (std::size_t i = 0; i < np; ++i) {
        const int u = p[i];
        const int v = p[(i + 1) % np];
        for (std::size_t j = 0; j < nq; ++j) {
            // Both polygons run counter-clockwise, so an edge u to v in p appears as v to u in q.
            if (q[j] != v || q[(j + 1) % nq] != u) continue;
            // p from v round to u, then q's corners strictly between u and v.
            std::vector<int> merged;
            // With p = {0,1,2} and q = {0,2,3} the shared edge is u = 2, v = 0: p gives 0, 1, 2, q
            // adds 3, and merged is {0,1,2,3}.
            for (std::size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);
            for (std::size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);
            DropStraightCorners(pts, merged);
            // The result is built apart from p, so a refused merge leaves p as it was.
            if (merged.size() > static_cast<std::size_t>(PolygonDecomposition::MAX_VERTICES) || !IsConvex(pts, merged)) {
                return false;
            }
            p = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

// Sums a cross product per edge, the closing edge included. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 0 + 1 + 1 + 0 = 2.
float PolygonDecomposition::SignedArea2(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool PolygonDecomposition::ConvexHull(const std::vector<Vector2>& points, std::vector<Vector2>& hull) {
    hull.clear();
    std::vector<Vector2> sorted;
    sorted.reserve(points.size());
    for (Vector2 p : points) {
        // A NaN would break the ordering that std::sort relies on.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool welded = false;
        // The points come in no particular order, so each is compared with all those kept so far.
        for (Vector2 q : sorted) welded = welded || Vector2::Distance(p, q) <= WELD_DISTANCE;
        if (!welded) sorted.push_back(p);
    }
    if (sorted.size() < 3) return false;
    std::sort(sorted.begin(), sorted.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain: lower hull then upper hull, popping every corner that does not turn left.
    std::vector<Vector2> chain(2 * sorted.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        while (k >= 2 && Cross(chain[k - 2], chain[k - 1], sorted[i]) <= 0) --k;
        chain[k++] = sorted[i];
    }
    // The last sorted point already ends the lower hull, so the upper pass starts one before it.
    // The bound `lower` stops the pops from eating into the lower hull.
    for (std::size_t i = sorted.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(chain[k - 2], chain[k - 1], sorted[i - 1]) <= 0) --k;
        chain[k++] = sorted[i - 1];
    }
    // The upper pass ends on the starting point again; that copy is dropped.
    chain.resize(k - 1);
    hull = CleanOutline(chain);
    if (hull.size() < 3 || SignedArea2(hull) * 0.5f < MIN_AREA) {
        hull.clear();
        return false;
    }
    return true;
}

bool PolygonDecomposition::Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces,
                                     std::string& error) {
    // Pieces are added only at the very end, so a failure leaves the list empty.
    pieces.clear();
    for (Vector2 p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            error = "a point is not a finite number";
            return false;
        }
    }
    std::vector<Vector2> pts = CleanOutline(outline);
    const std::size_t n = pts.size();
    // Crossing first: a bow-tie's halves cancel out and would pass for an outline without area.
    for (std::size_t i = 0; n > 3 && i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would count as touching. Edge 0 and edge n - 1
            // are neighbours too.
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (!adjacent && SegmentsTouch(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) {
                error = "the outline crosses itself";
                return false;
            }
        }
    }
    if (n < 3 || std::fabs(SignedArea2(pts)) * 0.5f < MIN_AREA) {
        error = "the outline encloses no area";
        return false;
    }
    // The convexity, ear and merge tests below all read a left turn as convex.
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> polys;
    std::vector<int> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = static_cast<int>(i);
    // A convex outline with more than MAX_VERTICES corners also takes the clipping path, where
    // merging respects the limit.
    if (n <= static_cast<std::size_t>(MAX_VERTICES) && IsConvex(pts, all)) {
        polys.push_back(all);
    } else {
        // Ear clipping, then the triangles are merged back into as few convex pieces as it finds.
        std::vector<int> ring = all;
        while (ring.size() > 3) {
            const std::size_t m = ring.size();
            bool clipped = false;
            for (std::size_t k = 0; k < m && !clipped; ++k) {
                const int ia = ring[(k + m - 1) % m];
                const int ib = ring[k];
                const int ic = ring[(k + 1) % m];
                const Vector2 a = pts[static_cast<std::size_t>(ia)];
                const Vector2 b = pts[static_cast<std::size_t>(ib)];
                const Vector2 c = pts[static_cast<std::size_t>(ic)];
                // Only a corner that turns left can be an ear.
                if (Cross(a, b, c) <= 0) continue;
                bool empty = true;
                for (int other : ring) {
                    if (other == ia || other == ib || other == ic) continue;
                    const Vector2 p = pts[static_cast<std::size_t>(other)];
                    // Corners on the triangle's border count as inside, so no ear is cut whose
                    // diagonal runs through another corner.
                    if (Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0) {
                        empty = false;
                        break;
                    }
                }
                if (!empty) continue;
                polys.push_back({ia, ib, ic});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
            }
            // Without this exit, a ring with no usable ear would keep the loop running forever.
            if (!clipped) {
                error = "the outline could not be split into convex pieces";
                return false;
            }
        }
        // The last three corners are a triangle themselves: six corners give three ears plus this
        // one, four in all.
        polys.push_back(ring);
        bool merged = true;
        while (merged) {
            merged = false;
            // A grown piece may now fit others it was refused before, and the erase shifts the
            // list, so the scan restarts after each merge. Each merge removes one polygon, which
            // ends the loop.
            for (std::size_t i = 0; i < polys.size() && !merged; ++i) {
                for (std::size_t j = i + 1; j < polys.size() && !merged; ++j) {
                    if (TryMerge(pts, polys[i], polys[j])) {
                        polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                    }
                }
            }
        }
    }
    for (const auto& poly : polys) {
        std::vector<Vector2> piece;
        piece.reserve(poly.size());
        for (int index : poly) piece.push_back(pts[static_cast<std::size_t>(index)]);
        // Clipping can leave a flat last triangle along a straight run; it holds no area.
        if (SignedArea2(piece) * 0.5f >= MIN_AREA) pieces.push_back(std::move(piece));
    }
    return true;
}

}  // namespace engine
