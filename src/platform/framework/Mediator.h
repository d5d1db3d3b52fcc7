#pragma once
// A mediator: the logic behind one view. The context makes one when a view of the bound class
// registers, injects it (its `view` receives the view), calls OnRegister, and calls OnRemove and
// releases it when the view is destroyed. Its subscriptions to signals and events are held by
// `subscriptions` and end with it:
//     class HouseMediator : public engine::MediatorOf<HouseView> { ... };
//     Listen<EventId::HOUSE_ZOOM_IN>(&HouseMediator::OnZoomIn);
//     subscriptions += view->onClose.Connect([this] { OnClose(); });

#include <utility>

#include "platform/framework/Dispatcher.h"
#include "platform/object/Ref.h"
#include "platform/object/Subscription.h"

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

protected:
    // Calls `method` of this mediator (C is its class or a base of it) on every dispatch of Key.
    template <auto Key, class C, class... P>
    void Listen(void (C::*method)(P...)) {
        subscriptions += dispatcher->AddListener<Key>(static_cast<C*>(this), method);
    }

    Subscriptions subscriptions;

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
