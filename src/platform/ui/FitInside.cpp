/*
 * Works out the even shrink for an element and attaches the component to the RectTransform, whose
 * layout pass asks for the scale and applies it.
 */
#include "platform/ui/FitInside.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FitInside, [](auto& type) { FitInside::DescribeFields(type); });

// A 400 by 100 element in a 220 by 220 room with margin 10 gets min(1, 200 / 400, 200 / 100) =
// 0.5.
float FitInside::ScaleFor(float width, float height, float roomWidth, float roomHeight) const {
    float scale = 1.0f;
    const float w = roomWidth - 2.0f * margin, h = roomHeight - 2.0f * margin;
    if (width > 0.0f) scale = std::min(scale, std::max(w, 0.0f) / width);
    if (height > 0.0f) scale = std::min(scale, std::max(h, 0.0f) / height);
    // Not quite nothing: a zero scale would make the element's matrix lose its inverse.
    return std::max(scale, 1e-3f);
}

void FitInside::Awake() { RectTransform::Of(gameObject())->Attach(this); }

// Clears the scale and placement the layout pass stored, which would otherwise outlast the
// component: the pass skips a disabled one.
void FitInside::OnDisable() {
    if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) {
        rt->SetFitScale(1.0f);
        rt->ReleaseDriven();
    }
}

}  // namespace engine
