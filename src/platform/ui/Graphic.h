#pragma once
// Graphic: the base of what an interface element draws (Image, Text). Its colour is multiplied by
// a tint that buttons and toggles set for their pressed and disabled looks, and by the opacity of
// the canvas groups above it. A graphic with `raycastTarget` takes touches inside its rectangle,
// unless it cannot be seen (no opacity left).

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Rect.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class DrawBatch;
class RectTransform;

class Graphic : public Component, public OpacityTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    // Set by the selectable that uses this graphic as its target.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // The colour drawn before the groups' opacity: colour times tint.
    Color FinalColor() const { return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a}; }
    bool IsVisible() const { return FinalColor().a > 0.0f; }

    RectTransform* rectTransform() const { return _rect; }
    // Whether the pixel lies inside the element's rectangle.
    virtual bool HitTest(Vector2 pixel) const;
    // The pixels the element draws on, for laying a fading group into one picture; false when it
    // draws nothing. The element's rectangle unless the graphic reaches beyond it.
    virtual bool GetPixelBounds(Rect& bounds) const;
    // Adds the element's triangles, in pixels, with the groups' opacity `alpha` applied.
    virtual void Append(DrawBatch& batch, float alpha) = 0;

    void Awake() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    Graphic() = default;

private:
    RectTransform* _rect = nullptr;  // on the same object, alive as long as this
    Color _tint = Color::White();
};

}  // namespace engine
