#pragma once
// CircleCollider2D: a circle of `radius` about the offset. Under uneven scale it takes the larger
// of the two scale factors (it stays a circle).

#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("radius", &CircleCollider2D::_radius);
    }

protected:
    void BuildShapes(const Matrix2D& toBody, std::vector<ColliderShape>& out) const override;
    const char* className() const override { return "CircleCollider2D"; }

private:
    float _radius = 0.5f;
};

}  // namespace engine
