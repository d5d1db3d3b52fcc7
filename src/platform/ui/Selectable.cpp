/*
 * Turns pointer events into a pressed flag that drives both the tint and the squish. Pointer down
 * sets the flag if the control may react, Update eases the RectTransform's feedback scale towards
 * it, and RefreshLook picks the colour from it. Clicks check interactability again before reaching
 * Press, since it can change while the control is held.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable, [](auto& type) { Selectable::DescribeFields(type); });

void Selectable::Awake() {
    _rect = RectTransform::Of(gameObject());
    _rect->Attach(this);
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* g = gameObject(); g;) {
        // A disabled or inactive group is passed over, so it blocks nothing.
        if (const auto* group = g->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled() && !group->interactable) {
            return false;
        }
        const Transform* parent = g->transform()->parent();
        g = parent ? parent->gameObject() : nullptr;
    }
    return true;
}

void Selectable::RefreshLook(bool groupsInteractable) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    const bool enabled = interactable && groupsInteractable;
    // Disabled wins over pressed, so a control switched off while held greys at once.
    graphic->SetTint(!enabled ? disabledColor : (_pressed ? pressedColor : normalColor));
}

void Selectable::Update() {
    const float target = _pressed ? pressedScale : 1.0f;
    const float current = _rect->feedbackScale();
    if (current == target) return;
    // The full squish takes squishDuration: with scale 0.9, 0.08 s and a 0.016 s frame, the step
    // is 0.1 * 0.016 / 0.08 = 0.02, five frames each way.
    const float step = squishDuration > 0.0f ? std::fabs(1.0f - pressedScale) * Time::deltaTime() / squishDuration
                                             : 1.0f;
    // Landing exactly on the target lets the equality test above end the easing.
    _rect->SetFeedbackScale(std::fabs(target - current) <= step ? target
                                                                : current + (target > current ? step : -step));
}

void Selectable::OnDisable() {
    _pressed = false;
    if (_rect) _rect->SetFeedbackScale(1.0f);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) _pressed = true;
}

// Cleared without asking IsInteractable, so a control disabled while held is still let go.
void Selectable::OnPointerUp(const PointerEvent&) { _pressed = false; }

void Selectable::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Press();
}

}  // namespace engine
