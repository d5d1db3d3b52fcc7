/*
 * Reports shown or hidden at once, so a screen without an animation of its own finishes its
 * transition immediately.
 */
#include "ui/screens/UIScreenView.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void UIScreenView::Show() { onShown.Raise(); }

void UIScreenView::Hide() { onHidden.Raise(); }

ENGINE_REGISTER_COMPONENT(UIScreenView, [](auto& type) {
    type.Method("Show", &UIScreenView::Show).Method("Hide", &UIScreenView::Hide);
});

}  // namespace kelvaro
