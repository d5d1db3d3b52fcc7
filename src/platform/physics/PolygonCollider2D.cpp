/*
 * Turns an authored outline into convex solver shapes in two stages. Split cuts the local-space
 * points into pieces and keeps a copy of the points they came from; BuildShapes then places those
 * pieces with the offset and the body matrix. The pieces must match the current points before
 * BuildShapes reads them.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <string>

#include "platform/physics/PolygonDecomposition.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D, [](auto& type) {
    type.Base(TypeTag<Collider2D>{});
    PolygonCollider2D::DescribeFields(type);
});

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    Split();
    Refresh();
}

void PolygonCollider2D::PrepareShape() {
    // Points can change without SetPoints. Split stores its copy even when it fails, so a
    // self-crossing outline is not warned about again until it changes.
    if (_points != _splitPoints) Split();
}

void PolygonCollider2D::Split() {
    _splitPoints = _points;
    _pieces.clear();
    if (_points.empty()) return;
    std::string error;
    if (!PolygonDecomposition::Decompose(_points, _pieces, error)) {
        _pieces.clear();
        WarnField("points", error);
    }
}

void PolygonCollider2D::BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const {
    std::vector<Vector2> placed;
    for (const auto& piece : _pieces) {
        placed.clear();
        for (Vector2 p : piece) placed.push_back(toBody.Apply(p + offset()));
        // A sliver that vanishes at this scale is dropped; the rest of the outline still counts.
        AddConvex(placed, out);
    }
    if (out.empty() && !_pieces.empty()) ReportInvalid("points", "leaves no area at the object's scale");
}

}  // namespace engine
