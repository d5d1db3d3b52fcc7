#pragma once
// CapsuleCollider2D: a rectangle with round ends filling `size`, its ends along `direction`
// (a box and two circles). The size across the direction is always the diameter: a capsule no
// longer than it is wide is a circle.

#include "platform/base/EnumNames.h"
#include "platform/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
ENGINE_ENUM_NAMES(CapsuleDirection2D, {CapsuleDirection2D::Vertical, "Vertical"},
                  {CapsuleDirection2D::Horizontal, "Horizontal"})

class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("size", &CapsuleCollider2D::_size).Field("direction", &CapsuleCollider2D::_direction);
    }

protected:
    void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const override;
    const char* className() const override { return "CapsuleCollider2D"; }

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
