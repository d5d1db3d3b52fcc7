/*
 * Turns a size and offset into one four-cornered convex polygon in the body's frame, with the base
 * class owning the fixtures and rebuilding them after an accepted size change.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D, [](auto& type) {
    type.Base(TypeTag<Collider2D>{});
    BoxCollider2D::DescribeFields(type);
});

void BoxCollider2D::SetSize(Vector2 size) {
    if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        WarnField("size", "must be positive on both axes");
        return;
    }
    _size = size;
    Refresh();
}

void BoxCollider2D::BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const {
    // Checked again because the field description exposes the size directly, so a value may arrive
    // without passing through the setter.
    if (!(_size.x > 0.0f && _size.y > 0.0f) || !std::isfinite(_size.x) || !std::isfinite(_size.y)) {
        ReportInvalid("size", "must be positive on both axes");
        return;
    }
    const Vector2 half = _size * 0.5f;
    const Vector2 o = offset();
    // With size (2, 1) and offset (1, 0) the local corners span x 0 to 2 and y -0.5 to 0.5 before
    // mapping.
    const std::vector<Vector2> corners = {toBody.Apply({o.x - half.x, o.y - half.y}), toBody.Apply({o.x + half.x, o.y - half.y}),
                                          toBody.Apply({o.x + half.x, o.y + half.y}), toBody.Apply({o.x - half.x, o.y + half.y})};
    if (!AddConvex(corners, out)) ReportInvalid("size", "leaves no area at the object's scale");
}

}  // namespace engine
