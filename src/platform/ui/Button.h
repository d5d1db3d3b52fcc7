#pragma once
// Button: a control that runs `onClick` (the calls wired in the scene document) and raises
// `clicked` (for code) when a press is released over it while it is interactable.

#include "platform/object/Signal.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    SceneEvent onClick;
    Signal<> clicked;

    // What a click does, also for code that presses the button itself.
    void Click();

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("onClick", &Button::onClick);
    }

protected:
    void Press() override { Click(); }
};

}  // namespace engine
