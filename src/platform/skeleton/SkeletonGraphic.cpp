/*
 * Draws a posed figure on the interface canvas and measures its extent in pixels. Append and
 * GetPixelBounds both collect quads through SkeletonToWorld, which here maps straight to pixels.
 * Append reuses a member list, while the const bounds query fills a local one.
 */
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
    // The tint already includes the canvas alpha, so a figure faded out fully collects no quads.
    if (tint.a <= 0.0f) return;
    _quads.clear();
    CollectQuads(_quads);
    // The quads are in pixels already: SkeletonToWorld maps to them.
    _textures.DrawFigure(_quads, Matrix2D{}, tint, skeleton()->color.a, batch);
}

}  // namespace engine

namespace engine {

bool SkeletonGraphic::GetPixelBounds(Rect& bounds) const {
    if (!skeleton() || !IsVisible()) return false;
    std::vector<SkeletonQuad> quads;
    CollectQuads(quads);
    if (quads.empty()) return false;
    // Starts from a real corner; an empty rectangle at the origin would stretch the bounds to (0,
    // 0).
    bounds = Rect::FromMinMax(quads[0].positions[0], quads[0].positions[0]);
    for (const SkeletonQuad& q : quads) {
        for (const Vector2& p : q.positions) bounds.Encapsulate(p);
    }
    return true;
}

}  // namespace engine
