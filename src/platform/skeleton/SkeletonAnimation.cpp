/*
 * Draws a skeleton as a list of quads and measures its bounds from the same list. Collect rebuilds
 * the list and stamps it with the frame index, which lets Draw reuse quads already gathered in
 * that frame by a bounds query.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SharpArt.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation, [](auto& type) {
    type.Base(TypeTag<Renderer>{});
    SkeletonAnimation::DescribeFields(type);
});

float SkeletonAnimation::GetOpacity() const { return skeleton() ? skeleton()->color.a : 1.0f; }

void SkeletonAnimation::SetOpacity(float opacity) {
    // Without a skeleton the value is dropped, and GetOpacity goes on returning 1.
    if (skeleton()) skeleton()->color.a = opacity;
}

void SkeletonAnimation::Collect() const {
    _quads.clear();
    CollectQuads(_quads);
    _quadsFrame = RenderSystem::Get().frameIndex();
}

bool SkeletonAnimation::GetWorldBounds(Rect& bounds) const {
    Collect();
    if (_quads.empty()) return false;
    // Starting from a real corner keeps the origin out of the box: corners from x = 3 to x = 8
    // give x 3, width 5.
    float x0 = _quads[0].positions[0].x, x1 = x0, y0 = _quads[0].positions[0].y, y1 = y0;
    for (const SkeletonQuad& q : _quads) {
        for (const Vector2& p : q.positions) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SkeletonAnimation::Draw(DrawContext& context) {
    if (_quadsFrame != RenderSystem::Get().frameIndex()) Collect();
    if (_textures.Sharpen(_quads, context.worldToPixels, context.camera)) SharpArt::Held(*this);
    // Opacity is read at this point, so a change made after the quads were collected still counts.
    _textures.DrawFigure(_quads, context.worldToPixels, Color::White(), skeleton() ? skeleton()->color.a : 1.0f,
                         context.batch);
}

}  // namespace engine
