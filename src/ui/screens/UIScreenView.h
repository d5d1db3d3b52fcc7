#pragma once
// The visible part of a screen: subclasses animate in Show and Hide and call the base at the end
// of their animation, which reports the screen shown or hidden to its mediator.

#include "platform/framework/View.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class UIScreenView : public engine::View {
public:
    engine::Signal<> onShown;
    engine::Signal<> onHidden;

    virtual void Show();
    virtual void Hide();
    virtual void CancelCurrentTransition() {}
};

}  // namespace kelvaro
