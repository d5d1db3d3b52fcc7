#pragma once
// Image: a sprite (or, without one, a plain rectangle of its colour) filling the element's
// rectangle. `preserveAspect` fits the sprite inside the rectangle without stretching it.
// A Filled image shows `fillAmount` (0..1) of itself: horizontally or vertically from an edge,
// or as a pie (Radial360) sweeping from an edge's middle around the centre — progress bars,
// timers, collection rings. A Sliced image draws a sprite with a border as nine slices: the
// corners at the sprite's own size, the edges and centre stretched to fill the rectangle (panels,
// pill buttons). Every type draws its art rasterised for the canvas, not for the world's camera:
// for the pixels per art unit it covers there (sliced: the canvas's scale, so corners stay crisp),
// in half-octave steps; on the software renderer an upright picture of a whole art file whose
// size stands still is drawn from its art at exactly that size (see ExactArt).
// Geometry is built once and again only when something changes.

#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "platform/base/EnumNames.h"
#include "platform/render/ExactArt.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    // Art units of a sprite per canvas unit at the sprite's standard density (SetNativeSize).
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

    enum class Type { Simple = 0, Filled = 1, Sliced = 2 };
    ENGINE_NESTED_ENUM_NAMES(Type, {Type::Simple, "Simple"}, {Type::Sliced, "Sliced"}, {Type::Filled, "Filled"})
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    ENGINE_NESTED_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
                             {FillMethod::Radial360, "Radial360"})
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: the sweep starts at the middle of the bottom (0), right (1), top (2) or left (3) edge.
    enum FillOrigin : int { ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1, ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1 };
    enum RadialOrigin : int { RADIAL_BOTTOM = 0, RADIAL_RIGHT = 1, RADIAL_TOP = 2, RADIAL_LEFT = 3 };

    SpriteHandle sprite;
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = RADIAL_TOP;
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    void SetSprite(SpriteHandle s) { sprite = std::move(s); }
    // Sizes the element to the sprite's own size.
    void SetNativeSize();

    void Append(DrawBatch& batch, float alpha) override;
    // The sprite the last frame drew: `sprite`, on art rasterised for the canvas, or at exactly
    // the size shown (null without a sprite).
    const SpriteHandle& shownSprite() const;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("sprite", &Image::sprite)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("fillAmount", &Image::fillAmount)
            .Method("SetNativeSize", &Image::SetNativeSize);
    }

private:
    struct Key {
        std::uint64_t layout = 0;
        const Sprite* sprite = nullptr;
        bool preserveAspect = false;
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        bool fillClockwise = true;
        float fillAmount = 1.0f;
        bool exact = false;
        bool operator==(const Key&) const = default;
    };
    // `exact`: the sprite at exactly the size shown, whose geometry lies on whole pixels.
    void Build(const Sprite* exact);
    void BuildSliced();
    // The sprite on a texture rasterised for the pixels it covers on the canvas (sliced: for the
    // canvas's scale), in half-octave steps.
    const SpriteHandle& ShownSprite();
    // The sprite at exactly the size shown, when it may be drawn so this frame.
    const Sprite* ExactSprite(const DrawBatch& batch);
    // The rectangle the picture fills: the element's, or fitted inside it keeping the aspect.
    Rect FittedRect() const;
    // Adds a point given in the drawn rectangle's unit square (0..1, y up).
    void AddPoint(Vector2 unit);

    Key _built;
    SpriteHandle _shown;
    const Sprite* _drawSprite = nullptr;  // the sprite the built geometry samples (not the exact one)
    SpriteHandle _shownFor;  // the sprite `_shown` was made from (held: an address can be reused)
    std::uint64_t _shownStamp = 0;  // the layout `_shown` was chosen for
    bool _shownSliced = false;
    ExactArt _exact;
    bool _drewExact = false;
    bool _hasGeometry = false;
    // The drawn rectangle's unit square in pixels: its (0, 0) corner and its two sides.
    Vector2 _unitOrigin{}, _unitX{}, _unitY{};
    Vector2 _uv0{}, _uv1{};
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Color _vertexColor{0, 0, 0, 0};
};

}  // namespace engine
