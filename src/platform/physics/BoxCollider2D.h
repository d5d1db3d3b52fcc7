#pragma once
// BoxCollider2D: a rectangle of `size` centred on the offset, turned and scaled with the object.

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("size", &BoxCollider2D::_size);
    }

protected:
    void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const override;
    const char* className() const override { return "BoxCollider2D"; }

private:
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
