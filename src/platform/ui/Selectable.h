#pragma once
// Selectable: the base of the controls a child presses (Button, Toggle, Dropdown). It tints its
// target graphic — normal, pressed (darker) or disabled — and squishes the control while it is
// held down. A control reacts only while it is interactable and every canvas group above it is;
// when it does not react it still takes the touch, so nothing beneath it is pressed instead.
// Touches on its children (a label, an icon) count as touches on the control.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component {
public:
    bool interactable = true;
    // Tinted by the state; the Graphic on the same object when none is set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The control's scale while held, and how long it takes to get there and back.
    float pressedScale = 0.9f;
    float squishDuration = 0.08f;

    // Interactable itself and under groups that all are.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    // Called by the canvas as it draws: applies the tint for the current state.
    void RefreshLook(bool groupsInteractable);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("pressedScale", &Selectable::pressedScale)
            .Field("squishDuration", &Selectable::squishDuration);
    }

protected:
    Selectable() = default;
    // A click released over the control while it is interactable.
    virtual void Press() = 0;
    RectTransform* rectTransform() const { return _rect; }

private:
    RectTransform* _rect = nullptr;
    bool _pressed = false;
};

}  // namespace engine
