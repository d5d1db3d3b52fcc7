#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonGraphic, [](auto& type) {
    type.Base(TypeTag<Graphic>{});
    SkeletonGraphic::DescribeFields(type);
});

Matrix2D SkeletonGraphic::SkeletonToWorld() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->localToPixels() : Matrix2D{};
}

void SkeletonGraphic::Append(DrawBatch& batch, float alpha) {
    if (!skeleton()) return;
    Color tint = FinalColor();
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    _quads.clear();
    CollectQuads(_quads);
    // The quads are in pixels already: SkeletonToWorld maps to them.
    _textures.Draw(_quads, Matrix2D{}, tint, batch);
}

}  // namespace engine
