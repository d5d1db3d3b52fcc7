/*
 * Produces one circle in the body's frame from a radius and the shared offset, and leaves the
 * output empty after a report when the radius is unusable or too small once scaled.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PolygonDecomposition.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleCollider2D, [](auto& type) {
    type.Base(TypeTag<Collider2D>{});
    CircleCollider2D::DescribeFields(type);
});

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        WarnField("radius", "must be more than zero");
        return;
    }
    _radius = radius;
    Refresh();
}

void CircleCollider2D::BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const {
    if (!(_radius > 0.0f) || !std::isfinite(_radius)) {
        ReportInvalid("radius", "must be more than zero");
        return;
    }
    // The matrix columns are the scaled local axes, so their lengths are the scale factors
    // whatever the rotation. Scales 2 and 3 turn a radius of 0.5 into 1.5.
    const float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
    const float radius = _radius * scale;
    if (!(radius > PolygonDecomposition::WELD_DISTANCE)) {
        ReportInvalid("radius", "leaves no area at the object's scale");
        return;
    }
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = toBody.Apply(offset());
    shape.radius = radius;
    out.push_back(shape);
}

}  // namespace engine
