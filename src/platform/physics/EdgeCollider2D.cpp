/*
 * Turns the stored point list into two-point edge shapes in the body's frame. SetPoints checks and
 * stores a new list and then refreshes; BuildShapes appends one shape per usable segment. Both
 * check for finite numbers, because the registered field reaches _points directly, without going
 * through SetPoints.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <cmath>

#include "platform/physics/PolygonDecomposition.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EdgeCollider2D, [](auto& type) {
    type.Base(TypeTag<Collider2D>{});
    EdgeCollider2D::DescribeFields(type);
});

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    // One bad point rejects the whole list: the old line stays and nothing is refreshed.
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            WarnField("points", "a point is not a finite number");
            return;
        }
    }
    _points = std::move(points);
    Refresh();
}

void EdgeCollider2D::BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const {
    if (_points.empty()) return;
    for (Vector2 p : _points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            ReportInvalid("points", "a point is not a finite number");
            return;
        }
    }
    ColliderShape edge;
    edge.kind = ColliderShape::Kind::Edge;
    edge.count = 2;
    Vector2 previous = toBody.Apply(_points[0] + offset());
    // With points A, B, C and B within WELD_DISTANCE of A, previous stays at A and the result is
    // the single edge A to C.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vector2 next = toBody.Apply(_points[i] + offset());
        // Segments shorter than the solver can resolve are skipped; the line stays joined.
        if (Vector2::Distance(previous, next) <= PolygonDecomposition::WELD_DISTANCE) continue;
        edge.points[0] = previous;
        edge.points[1] = next;
        out.push_back(edge);
        previous = next;
    }
    // Reached with one point or with points all welded to the first; an empty list has already
    // returned silently.
    if (out.empty()) ReportInvalid("points", "needs at least two distinct points");
}

}  // namespace engine
