#pragma once
// EdgeCollider2D: a line through `points` (object's local space) that collides on both sides,
// such as the top of a ground piece for wheels to roll on. It encloses nothing, so point queries
// never find it.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("points", &EdgeCollider2D::_points);
    }

protected:
    void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const override;
    const char* className() const override { return "EdgeCollider2D"; }

private:
    std::vector<Vector2> _points;
};

}  // namespace engine
