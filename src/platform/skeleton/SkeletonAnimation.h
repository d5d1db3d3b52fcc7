#pragma once
// SkeletonAnimation: a figure in the world. It is a Renderer, so the world's render pass sorts it
// among the sprites by sorting layer and order, culls it by the bounds of its posed images and
// draws every visible image as a quad, batched with its neighbours that share a texture.
//
// Figure art is drawn at TextureCache::DEFAULT_PIXELS_PER_UNIT art units per world unit; the
// pictures an attachment names are loaded once per figure and kept while the figure lives.

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "platform/skeleton/SkeletonQuads.h"
#include "platform/skeleton/SkeletonTextures.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class SkeletonAnimation final : public Renderer, public SkeletonFigure, public OpacityTarget {
public:
    SkeletonAnimation() : SkeletonFigure(*this, "SkeletonAnimation") {}

    // The figure's fields plus the renderer's "sortingLayer" (a name) and "sortingOrder".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        DescribeFigureFields(type);
    }

    // The opacity is the skeleton's tint alpha (1 before the figure is built).
    float GetOpacity() const override;
    void SetOpacity(float opacity) override;

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;
    void ReleaseSharpArt() override { _textures.ReleaseSharp(); }

    // The quads of the last bounds or draw, in draw order (for tests and tools).
    const std::vector<SkeletonQuad>& lastQuads() const { return _quads; }

    void Awake() override { AwakeFigure(); }
    void OnEnable() override {
        Renderer::OnEnable();
        SetLive(true);
    }
    void OnDisable() override {
        Renderer::OnDisable();
        SetLive(false);
    }
    void OnDestroy() override { SetLive(false); }

private:
    void Collect() const;

    mutable std::vector<SkeletonQuad> _quads;
    mutable std::int64_t _quadsFrame = -1;
    SkeletonTextures _textures;
};

}  // namespace engine
