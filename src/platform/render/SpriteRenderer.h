#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color` (whose alpha is
// the opacity), mirrored by flipX and flipY about the pivot. In the Sliced draw mode a sprite
// with a border is drawn at `size` (world units) as nine slices: corners at the sprite's own
// size, edges and centre stretched (signs, panels and boards of any length from one piece of art).

#include <SDL_render.h>

#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/render/ExactArt.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class SpriteRenderer : public Renderer, public OpacityTarget {
public:
    const SpriteHandle& sprite() const { return _sprite; }
    void SetSprite(SpriteHandle sprite) { _sprite = std::move(sprite); }
    // What the last frame drew: the scene's sprite, its art rasterised again for a camera that
    // has zoomed in (or far out) since it was loaded, or at exactly the size it is shown at.
    const SpriteHandle& shownSprite() const {
        if (_drewExact && _exact.held()) return _exact.sprite();
        return _sharp ? _sharp : _sprite;
    }
    void ReleaseSharpArt() override {
        _sharp.reset();
        _exact.Release();
    }

    enum class DrawMode { Simple = 0, Sliced = 1 };
    ENGINE_NESTED_ENUM_NAMES(DrawMode, {DrawMode::Simple, "Simple"}, {DrawMode::Sliced, "Sliced"})

    Color color = Color::White();
    DrawMode drawMode = DrawMode::Simple;
    // The drawn size in world units in the Sliced mode (the sprite's own size in the Simple one).
    Vector2 size{1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;

    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    // The sprite's rectangle in the world, or an empty one at the object's position without a sprite.
    Rect bounds() const;

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

    // The fields scene documents set, besides the sorting ones: "sprite" (an art path, or
    // {"path", "region", "pivot", "pixelsPerUnit", "border"}), "color", "drawMode", "size", "flipX", "flipY".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("sprite", &SpriteRenderer::_sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("drawMode", &SpriteRenderer::drawMode)
            .Field("size", &SpriteRenderer::size)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }

private:
    bool Sliced() const { return drawMode == DrawMode::Sliced && _sprite && _sprite->isSliced(); }
    // The drawn rectangle about the pivot before mirroring.
    Rect UnflippedBounds() const;
    // Mirrored as drawn.
    Rect LocalBounds() const;

    void DrawSliced(DrawContext& context, const Matrix2D& m);
    // The sprite to draw: the scene's, or its art rasterised again for the size it is shown at
    // (`m` maps the sprite's units to pixels).
    const Sprite& Shown(const DrawContext& context, const Matrix2D& m);
    // On the software renderer an upright sprite whose size on screen stands still is drawn from
    // its art at exactly that size (ExactArt). False: draw it as usual.
    bool DrawExact(DrawContext& context, const Matrix2D& m);

    SpriteHandle _sprite;
    SpriteHandle _sharp;  // the scene's sprite with a sharper (or smaller) picture, while it fits better
    std::weak_ptr<const Sprite> _sharpFor;
    ExactArt _exact;
    bool _drewExact = false;
    std::vector<SDL_Vertex> _sliceVertices;  // reused from frame to frame
    std::vector<int> _sliceIndices;
    // World bounds, kept until the transform, the sprite or a flip changes.
    mutable Rect _bounds;
    mutable std::weak_ptr<const Sprite> _boundsSprite;
    mutable std::uint32_t _boundsVersion = 0;
    mutable bool _boundsFlipX = false;
    mutable bool _boundsFlipY = false;
    mutable DrawMode _boundsMode = DrawMode::Simple;
    mutable Vector2 _boundsSize{};
};

}  // namespace engine
