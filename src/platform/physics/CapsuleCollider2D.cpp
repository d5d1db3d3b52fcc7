/*
 * Builds a capsule from up to three pieces: a convex box and a circle at each end, or a single
 * circle when there is no straight part. Setters store a value and ask the base class to refresh,
 * which calls the build step with the cached local-to-body matrix. Lengths are measured after
 * scaling, so the radius follows the scaled width.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <cmath>

#include "platform/physics/PolygonDecomposition.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D, [](auto& type) {
    type.Base(TypeTag<Collider2D>{});
    CapsuleCollider2D::DescribeFields(type);
});

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        WarnField("size", "must be positive on both axes");
        return;
    }
    _size = size;
    Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    Refresh();
}

void CapsuleCollider2D::BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const {
    if (!(_size.x > 0.0f && _size.y > 0.0f) || !std::isfinite(_size.x) || !std::isfinite(_size.y)) {
        ReportInvalid("size", "must be positive on both axes");
        return;
    }
    // Built in the object's scaled axes, so that the ends stay round under uneven scale.
    const Vector2 columnX{toBody.a, toBody.b};
    const Vector2 columnY{toBody.c, toBody.d};
    const float scaleX = columnX.Length();
    const float scaleY = columnY.Length();
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    // Size (0.5, 1), vertical and unscaled, gives along 1, across 0.5, radius 0.25 and half 0.25.
    // Scaling x by 3 makes the radius 0.75 and half -0.25, so a single circle results.
    const float along = vertical ? _size.y * scaleY : _size.x * scaleX;
    const float across = vertical ? _size.x * scaleX : _size.y * scaleY;
    const float radius = across * 0.5f;
    if (!(radius > PolygonDecomposition::WELD_DISTANCE)) {
        ReportInvalid("size", "leaves no area at the object's scale");
        return;
    }
    // The radius check has ruled out a zero scale across the capsule. A zero scale along it makes
    // half negative, and that path returns before the axis is used.
    const Vector2 axis = vertical ? columnY / scaleY : columnX / scaleX;
    const Vector2 side = vertical ? columnX / scaleX : columnY / scaleY;
    const Vector2 center = toBody.Apply(offset());
    const float half = along * 0.5f - radius;

    ColliderShape end;
    end.kind = ColliderShape::Kind::Circle;
    end.radius = radius;
    if (half <= PolygonDecomposition::WELD_DISTANCE) {
        end.center = center;
        out.push_back(end);
        return;
    }
    const std::vector<Vector2> box = {center + axis * half + side * radius, center + axis * half - side * radius,
                                      center - axis * half - side * radius, center - axis * half + side * radius};
    // The box goes first so that a rejected box leaves no stray end circles in the output.
    if (!AddConvex(box, out)) {
        ReportInvalid("size", "leaves no area at the object's scale");
        return;
    }
    end.center = center + axis * half;
    out.push_back(end);
    end.center = center - axis * half;
    out.push_back(end);
}

}  // namespace engine
