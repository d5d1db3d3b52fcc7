#pragma once
// A mediator: the logic behind one view. The context makes one when a view of the bound class
// registers, injects it (its `view` receives the view), calls OnRegister, and calls OnRemove and
// releases it when the view is destroyed. Listeners a mediator forgets to remove in OnRemove are
// removed for it.
//     class HouseMediator : public engine::MediatorOf<HouseView> { ... };

#include "platform/object/Ref.h"

namespace engine {

class Dispatcher;
class Injector;
class View;

class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void Inject(Injector& /*in*/) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    Dispatcher* dispatcher = nullptr;

private:
    friend class Context;
    virtual void SetView(View& view) = 0;
};

template <class V>
class MediatorOf : public Mediator {
public:
    using ViewType = V;
    Ref<V> view;

private:
    void SetView(View& v) final { view = Ref<V>(static_cast<V*>(&v)); }
};

}  // namespace engine
