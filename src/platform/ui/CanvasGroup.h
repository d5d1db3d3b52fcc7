#pragma once
// CanvasGroup: settings for a whole interface subtree. `alpha` multiplies the opacity of every
// element below (groups inside groups multiply further); `interactable` false keeps the buttons,
// toggles and drop-downs below from reacting, while they still take (and so block) touches;
// `blocksRaycasts` false lets touches pass through the subtree to whatever lies beneath.

#include "platform/object/Component.h"
#include "platform/tween/OpacityTarget.h"

namespace engine {

class CanvasGroup final : public Component, public OpacityTarget {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetOpacity() const override { return alpha; }
    void SetOpacity(float opacity) override { alpha = opacity; }

    // The opacity this group leaves for its subtree, with the groups above it.
    float EffectiveAlpha() const;

    void Awake() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace engine
