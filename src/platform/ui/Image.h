#pragma once
// Image: a sprite (or, without one, a plain rectangle of its colour) filling the element's
// rectangle. `preserveAspect` fits the sprite inside the rectangle without stretching it.
// A Filled image shows `fillAmount` (0..1) of itself: horizontally or vertically from an edge,
// or as a pie (Radial360) sweeping from an edge's middle around the centre — progress bars,
// timers, collection rings. A Sliced image draws a sprite with a border as nine slices: the
// corners at the sprite's own size (its art rasterised at the size it is shown, so they stay
// crisp), the edges and centre stretched to fill the rectangle (panels, pill buttons).
// Geometry is built once and again only when something changes.

#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "platform/base/EnumNames.h"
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
        bool operator==(const Key&) const = default;
    };
    void Build();
    void BuildSliced();
    // The sprite on a texture rasterised for the scale it is shown at (sliced images only).
    const Sprite* ShownSprite();
    // Adds a point given in the drawn rectangle's unit square (0..1, y up).
    void AddPoint(Vector2 unit);

    Key _built;
    SpriteHandle _shown;
    const Sprite* _drawSprite = nullptr;  // the sprite the built geometry samples
    SpriteHandle _shownFor;  // the sprite `_shown` was made from (held: an address can be reused)
    float _shownScale = 0.0f;
    bool _hasGeometry = false;
    Rect _drawRect{};
    Vector2 _uv0{}, _uv1{};
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Color _vertexColor{0, 0, 0, 0};
};

}  // namespace engine
