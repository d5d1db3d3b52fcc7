/*
 * Attaches the group to its object's RectTransform and works out combined opacity by climbing the
 * parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup, [](auto& type) { CanvasGroup::DescribeFields(type); });

void CanvasGroup::Awake() { RectTransform::Of(gameObject())->Attach(this); }

// Disabled groups are passed over, this one included. Enabled groups of 0.5 and 0.8 give 0.4.
float CanvasGroup::EffectiveAlpha() const {
    float result = 1.0f;
    for (const GameObject* g = gameObject(); g;) {
        if (const auto* group = g->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
            result *= Clamp01(group->alpha);
        }
        const Transform* parent = g->transform()->parent();
        g = parent ? parent->gameObject() : nullptr;
    }
    return result;
}

}  // namespace engine
