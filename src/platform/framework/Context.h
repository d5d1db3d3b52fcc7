#pragma once
// The application context: an injection binder, a command binder, a mediation binder and a
// synchronous dispatcher, wired together. A game derives its context, overrides MapBindings and
// calls Start() at the end of its constructor:
//   1. MapBindings() fills the binders;
//   2. views that registered before the bindings existed are mediated;
//   3. Launch() dispatches ContextEvent::Start once.
// Views of every scene register with the first context created (the oldest one alive).
// Once the bindings are mapped, every bound mediator and command is injected in a dry run: a
// required binding that is missing is an error naming both classes, and Start throws
// BindingError, so that no injected member is ever null at run time.

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/framework/CommandBinder.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "platform/framework/MediationBinder.h"
#include "platform/object/Ref.h"

namespace engine {

class ContextView;
class View;

class BindingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What Start() does: everything at once (the default), only the bindings (the owner calls
// Launch later), or nothing (the owner calls InitializeBindings and Launch).
enum class ContextStartup { Automatic, MapOnly, Manual };

class Context {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    Injector& injectionBinder() { return _injector; }
    CommandBinder& commandBinder() { return _commandBinder; }
    MediationBinder& mediationBinder() { return _mediationBinder; }
    Dispatcher& dispatcher() { return *_dispatcher; }
    // For handlers held by longer-lived objects (process-wide services): it expires with the context.
    std::weak_ptr<Dispatcher> dispatcherHandle() const { return _dispatcher; }
    ContextView* contextView() const;

    // Each runs once; Launch maps the bindings first if that has not happened.
    void InitializeBindings();
    void Launch();
    bool bindingsMapped() const { return _bindingsMapped; }
    bool launched() const { return _launched; }

    // The context that views register with, or null.
    static Context* First();

    // The mediator this context made for the view, or null.
    Mediator* MediatorFor(const View& view) const;
    template <class M>
    M* MediatorFor(const View& view) const {
        return dynamic_cast<M*>(MediatorFor(view));
    }
    std::size_t mediatorCount() const { return _mediations.size(); }

protected:
    // `view` may be null (a context without a scene object, as in tests).
    Context(ContextView* view, ContextStartup startup);

    virtual void MapBindings() {}
    // Follows the start-up flags; the most-derived constructor calls it last.
    void Start();

private:
    friend class View;
    struct Mediation {
        const View* view;
        std::unique_ptr<Mediator> mediator;
    };

    static void RegisterView(View& view);
    static void UnregisterView(View& view);
    static std::vector<Context*>& Contexts();
    static std::vector<Ref<View>>& PendingViews();

    void CheckBindings();
    void MediatePending();
    void Mediate(View& view);
    void Release(std::unique_ptr<Mediator> mediator);

    Injector _injector;
    std::shared_ptr<Dispatcher> _dispatcher;
    CommandBinder _commandBinder;
    MediationBinder _mediationBinder;
    Ref<ContextView> _contextView;
    ContextStartup _startup;
    std::vector<Mediation> _mediations;
    bool _bindingsMapped = false;
    bool _launched = false;
};

}  // namespace engine
