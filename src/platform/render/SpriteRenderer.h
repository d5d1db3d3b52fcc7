#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color` (whose alpha is
// the opacity), mirrored by flipX and flipY about the pivot.

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class SpriteRenderer : public Renderer, public OpacityTarget {
public:
    const SpriteHandle& sprite() const { return _sprite; }
    void SetSprite(SpriteHandle sprite) { _sprite = std::move(sprite); }

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    // The sprite's rectangle in the world, or an empty one at the object's position without a sprite.
    Rect bounds() const;

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

    // The fields scene documents set, besides the sorting ones: "sprite" (an art path, or
    // {"path", "region", "pivot", "pixelsPerUnit"}), "color", "flipX", "flipY".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("sprite", &SpriteRenderer::_sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }

private:
    // Mirrored as drawn.
    Rect LocalBounds() const;

    SpriteHandle _sprite;
    // World bounds, kept until the transform, the sprite or a flip changes.
    mutable Rect _bounds;
    mutable std::weak_ptr<const Sprite> _boundsSprite;
    mutable std::uint32_t _boundsVersion = 0;
    mutable bool _boundsFlipX = false;
    mutable bool _boundsFlipY = false;
};

}  // namespace engine
