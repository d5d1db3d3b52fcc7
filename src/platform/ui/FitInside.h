#pragma once
// FitInside: shrinks an element evenly (never grows it) so that it fits inside its parent less
// `margin` on every side (and, with `keepInSafeArea`, less the screen's safe-area insets, as a
// SafeArea would cut them from the parent), and moves it as little as needed to lie inside: a
// panel authored for a landscape screen stays whole on a short-and-wide or a portrait one, its
// contents in proportion. It scales about the pivot, like the Transform; the anchors still place
// it wherever it fits as it is.

#include "platform/object/Component.h"

namespace engine {

class RectTransform;

class FitInside final : public Component {
public:
    // Canvas units kept free inside the parent's edges.
    float margin = 0.0f;
    bool keepInSafeArea = false;

    // The scale for an element of `size` in a parent of `room` (both canvas units), 0 < scale <= 1.
    float ScaleFor(float width, float height, float roomWidth, float roomHeight) const;

    void Awake() override;
    void OnDisable() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("margin", &FitInside::margin).Field("keepInSafeArea", &FitInside::keepInSafeArea);
    }
};

}  // namespace engine
