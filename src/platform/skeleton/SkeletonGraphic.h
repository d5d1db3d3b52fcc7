#pragma once
// SkeletonGraphic: a figure on the interface canvas, drawn in the canvas's order among the other
// interface elements, under the opacity of its canvas groups; the same runtime as a world
// figure. Its skeleton space is the element's own space in canvas units (interface figure files
// are drawn in canvas units), placed at the element's pivot.

#include <vector>

#include "platform/skeleton/SkeletonFigure.h"
#include "platform/skeleton/SkeletonQuads.h"
#include "platform/skeleton/SkeletonTextures.h"
#include "platform/ui/Graphic.h"

namespace engine {

class SkeletonGraphic final : public Graphic, public SkeletonFigure {
public:
    SkeletonGraphic() : SkeletonFigure(*this, "SkeletonGraphic") {}

    // The figure's fields plus the graphic's "color" (a tint over the whole figure) and "raycastTarget".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeFigureFields(type);
    }

    Matrix2D SkeletonToWorld() const override;
    void Append(DrawBatch& batch, float alpha) override;
    // The posed figure's images, which reach past the element's rectangle.
    bool GetPixelBounds(Rect& bounds) const override;

    void Awake() override {
        Graphic::Awake();
        AwakeFigure();
    }
    void OnEnable() override { SetLive(true); }
    void OnDisable() override { SetLive(false); }
    void OnDestroy() override { SetLive(false); }

private:
    std::vector<SkeletonQuad> _quads;
    SkeletonTextures _textures;
};

}  // namespace engine
