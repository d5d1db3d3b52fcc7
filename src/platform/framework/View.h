#pragma once
// A view: a component of a scene that only shows things and raises notifications; its mediator
// decides. A view registers with the first context created when it wakes (or at the latest when
// it starts), whether that context exists yet or not: a view that wakes first is mediated once the
// context's bindings are in place. Subclasses that override Awake, Start or OnDestroy call the
// View's own first.

#include "platform/object/Component.h"
#include "platform/object/Subscription.h"

namespace engine {

class View : public Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isRegistered() const { return _registered; }

protected:
    // The view's own subscriptions (to its buttons, toggles…); they end with it.
    Subscriptions subscriptions;

private:
    friend class Context;
    void Register();
    bool _registered = false;
};

}  // namespace engine
