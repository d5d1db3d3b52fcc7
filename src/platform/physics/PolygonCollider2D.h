#pragma once
// PolygonCollider2D: a filled outline given by its corners in the object's local space, in either
// winding. A concave outline is split into convex pieces; an outline that crosses itself or
// encloses no area is rejected with a warning and gives no shape.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    // The convex pieces the outline was split into (local space, before the offset).
    const std::vector<std::vector<Vector2>>& convexPieces() const { return _pieces; }

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("points", &PolygonCollider2D::_points);
    }

protected:
    void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const override;
    const char* className() const override { return "PolygonCollider2D"; }
    void PrepareShape() override;

private:
    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _pieces;
    std::vector<Vector2> _splitPoints;  // the points _pieces were made from
    void Split();
};

}  // namespace engine
