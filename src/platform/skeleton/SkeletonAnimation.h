#pragma once
// SkeletonAnimation: a figure in the world, drawn by the world's render pass among the sprites,
// by sorting layer and order.

#include <string>

#include "platform/object/Component.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace engine {

class SkeletonAnimation final : public Component, public SkeletonFigure {
public:
    SkeletonAnimation() : SkeletonFigure(*this, "SkeletonAnimation") {}

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // The figure's fields, plus "sortingLayer" (a name) and "sortingOrder".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeFigureFields(type);
        type.Field("sortingLayer", &SkeletonAnimation::sortingLayer)
            .Field("sortingOrder", &SkeletonAnimation::sortingOrder);
    }

    void Awake() override { AwakeFigure(); }
    void OnEnable() override { SetLive(true); }
    void OnDisable() override { SetLive(false); }
    void OnDestroy() override { SetLive(false); }
};

}  // namespace engine
