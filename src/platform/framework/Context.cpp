/*
 * Wires the injector, dispatcher and binders together and gives registered views their mediators.
 * Start-up runs MapBindings, then CheckBindings, and only then sets _bindingsMapped; until the
 * oldest context has that flag, RegisterView queues views, and MediatePending drains the queue
 * later. Mediate and Release are the two ends of a mediator's life, and both log what OnRegister
 * or OnRemove throws instead of passing it on. The context list and the view queue are shared by
 * the whole process.
 */
#include "platform/framework/Context.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/framework/ContextEvent.h"
#include "platform/framework/ContextView.h"
#include "platform/framework/TypeName.h"
#include "platform/framework/View.h"

namespace engine {

namespace {
// Rethrowing is the way to look inside an exception_ptr; what() is copied into the string before
// the exception goes away.
std::string Reason(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Context::Context(ContextView* view, ContextStartup startup)
    : _dispatcher(std::make_shared<Dispatcher>()),
      _commandBinder(_injector, *_dispatcher),
      _contextView(view),
      _startup(startup) {
    // The trigger captures this, which is why the destructor has to clear it while the shared
    // dispatcher may live on.
    _dispatcher->SetCommandTrigger([this](const Event& event) { _commandBinder.ReactTo(event); });
    _injector.BindValue(*this);
    _injector.BindValue(_injector);
    _injector.BindValue(_dispatcher);
    _injector.BindValue(_commandBinder);
    _injector.BindValue(_mediationBinder);
    Contexts().push_back(this);
}

Context::~Context() {
    auto& contexts = Contexts();
    // Leaves the list before any mediator is released, so a view that registers during the
    // teardown goes to the next context or the queue, not to this one.
    contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
    // Latest first, as a scene tears down its views.
    while (!_mediations.empty()) {
        // Taken off the list before OnRemove runs, so MediatorFor no longer finds a mediator that
        // is going away.
        std::unique_ptr<Mediator> mediator = std::move(_mediations.back().mediator);
        _mediations.pop_back();
        Release(std::move(mediator));
    }
    // Someone may still hold the dispatcher; it must not reach this context's command binder.
    _dispatcher->SetCommandTrigger(nullptr);
    // Views still waiting go to the next context, if it is ready for them.
    if (Context* next = First(); next && next->_bindingsMapped) next->MediatePending();
}

ContextView* Context::contextView() const { return _contextView.Get(); }

void Context::Start() {
    switch (_startup) {
        case ContextStartup::Automatic:
            InitializeBindings();
            Launch();
            break;
        case ContextStartup::MapOnly: InitializeBindings(); break;
        case ContextStartup::Manual: break;
    }
}

void Context::InitializeBindings() {
    if (_bindingsMapped) return;
    MapBindings();
    CheckBindings();
    // Set only after the check passes: if MapBindings or CheckBindings throws, the context stays
    // unmapped and the waiting views stay queued.
    _bindingsMapped = true;
    // A younger context leaves the queue alone; with contexts A and B alive, B mapping first
    // mediates nothing.
    if (First() == this) MediatePending();
}

void Context::Launch() {
    if (_launched) return;
    InitializeBindings();
    // Set before the dispatch, so a Start command that calls Launch again does not dispatch Start
    // twice.
    _launched = true;
    _dispatcher->Dispatch<ContextEvent::Start>();
}

// Injects throwaway instances with the injector in checking mode. Problems are collected rather
// than thrown at once, so the log lists them all while the exception carries just the first.
void Context::CheckBindings() {
    std::vector<std::string> problems;
    const auto check = [&](auto& injected) {
        _injector.BeginCheck();
        injected.Inject(_injector);
        for (const std::string& missing : _injector.EndCheck()) {
            problems.push_back(ReadableTypeName(typeid(injected)) + " needs " + missing + ", which is not bound");
        }
    };
    for (const auto& mediator : _mediationBinder.CreateEveryMediator()) check(*mediator);
    for (const std::type_info* type : _commandBinder.BoundCommandTypes()) {
        if (auto command = _commandBinder.MakeBound(*type)) check(*command);
    }
    if (problems.empty()) return;
    for (const std::string& p : problems) Log::Error("[Context] {0}", p);
    throw BindingError(problems.front());
}

Context* Context::First() {
    const auto& contexts = Contexts();
    return contexts.empty() ? nullptr : contexts.front();
}

Mediator* Context::MediatorFor(const View& view) const {
    for (const Mediation& m : _mediations) {
        if (m.view == &view) return m.mediator.get();
    }
    return nullptr;
}

// Holds plain pointers in order of creation; the constructor adds and the destructor removes. The
// static is built on first use, so it does not depend on initialisation order between source
// files.
std::vector<Context*>& Context::Contexts() {
    static std::vector<Context*> contexts;
    return contexts;
}

// Refs, not raw pointers, because a queued view may die before a context is ready.
std::vector<Ref<View>>& Context::PendingViews() {
    static std::vector<Ref<View>> pending;
    return pending;
}

void Context::RegisterView(View& view) {
    Context* context = First();
    if (context && context->_bindingsMapped) {
        context->Mediate(view);
    } else {
        PendingViews().emplace_back(&view);
    }
}

void Context::UnregisterView(View& view) {
    auto& pending = PendingViews();
    // Also sweeps out queued views that have already died.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&view](const Ref<View>& p) { return p.IsNull() || p.Get() == &view; }),
                  pending.end());
    for (Context* context : Contexts()) {
        auto& mediations = context->_mediations;
        const auto it = std::find_if(mediations.begin(), mediations.end(),
                                     [&view](const Mediation& m) { return m.view == &view; });
        if (it == mediations.end()) continue;
        // Moved out and erased before Release, because OnRemove may change _mediations and
        // invalidate the iterator.
        std::unique_ptr<Mediator> mediator = std::move(it->mediator);
        mediations.erase(it);
        context->Release(std::move(mediator));
    }
}

void Context::MediatePending() {
    // Taken out first: mediating may register further views, which are mediated at once.
    std::vector<Ref<View>> pending;
    pending.swap(PendingViews());
    for (const Ref<View>& ref : pending) {
        // UnregisterView cannot reach this local list, so a view that went away while earlier ones
        // were mediated has to be caught here.
        if (View* view = ref.Get(); view && view->isRegistered() && !view->IsBeingDestroyed()) Mediate(*view);
    }
}

void Context::Mediate(View& view) {
    std::unique_ptr<Mediator> mediator = _mediationBinder.CreateFor(view);
    // A view without a bound mediator is normal, not an error.
    if (!mediator) return;
    Mediator* raw = mediator.get();
    raw->SetView(view);
    raw->dispatcher = _dispatcher.get();
    // The type_info lasts for the whole program, so the error path can still name the class.
    const std::type_info& type = typeid(*raw);
    // Mediators are made from a view's wake-up; an error here must not unwind the object model.
    try {
        _injector.SetInjectionTarget(&type);
        raw->Inject(_injector);
        _injector.SetInjectionTarget(nullptr);
        // Stored before OnRegister, so that MediatorFor and UnregisterView already find the
        // mediator while it runs.
        _mediations.push_back(Mediation{&view, std::move(mediator)});
        raw->OnRegister();
    } catch (...) {
        _injector.SetInjectionTarget(nullptr);
        Log::Error("[Context] {0} failed to register for \"{1}\": {2}", ReadableTypeName(type), view.name(),
                   Reason(std::current_exception()));
        // If Inject threw, the mediator is still in the local pointer and nothing is found here;
        // if OnRegister threw, it is taken back from the list. Either way it is destroyed on
        // return, after its listeners are gone.
        const auto it = std::find_if(_mediations.begin(), _mediations.end(),
                                     [raw](const Mediation& m) { return m.mediator.get() == raw; });
        if (it != _mediations.end()) {
            mediator = std::move(it->mediator);
            _mediations.erase(it);
        }
        _dispatcher->RemoveListenersOf(raw);
    }
}

// Owns the mediator until it returns, so the listener removal below still works on a live object.
// Exceptions must stop here because the destructor calls this, and one escaping a destructor ends
// the program.
void Context::Release(std::unique_ptr<Mediator> mediator) {
    Mediator& released = *mediator;
    try {
        released.OnRemove();
    } catch (...) {
        Log::Error("[Context] {0} failed to remove itself: {1}", ReadableTypeName(typeid(released)),
                   Reason(std::current_exception()));
    }
    // Whatever the mediator forgot to remove: it receives nothing once its view is gone.
    _dispatcher->RemoveListenersOf(&released);
}

}  // namespace engine
