#pragma once
// SkeletonGraphic: a figure on the interface canvas, drawn in the canvas's order among the other
// interface elements; the same runtime as a world figure.

#include "platform/object/Component.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace engine {

class SkeletonGraphic final : public Component, public SkeletonFigure {
public:
    SkeletonGraphic() : SkeletonFigure(*this, "SkeletonGraphic") {}

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeFigureFields(type);
    }

    void Awake() override { AwakeFigure(); }
    void OnEnable() override { SetLive(true); }
    void OnDisable() override { SetLive(false); }
    void OnDestroy() override { SetLive(false); }
};

}  // namespace engine
