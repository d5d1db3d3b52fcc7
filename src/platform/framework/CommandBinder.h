#pragma once
// The context's command binder: event key → commands, run in binding order on every dispatch of
// the key (or only on the first, for a one-shot binding).
//     commandBinder.Bind<EventId::INIT_USER>().To<InitUserCommand>();
//     commandBinder.Bind<GameContextEvent::INIT>().To<BindServices>().To<BindModels>().Once();
// A command that reads a payload (CommandOf<P>) binds only to a key that carries a P.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/framework/Command.h"
#include "platform/framework/Event.h"
#include "platform/framework/EventPayload.h"

namespace engine {

class Dispatcher;
class Injector;

class CommandBinding {
public:
    explicit CommandBinding(EventKey key) : _key(key) {}

    template <class C>
    CommandBinding& To() {
        static_assert(std::is_base_of_v<Command, C> && std::is_default_constructible_v<C>,
                      "a bound command is a Command made with C()");
        _commands.push_back(Entry{[]() -> std::unique_ptr<Command> { return std::make_unique<C>(); }, &typeid(C)});
        return *this;
    }
    // The binding removes itself when its key is first dispatched, before its commands run.
    CommandBinding& Once() {
        _oneShot = true;
        return *this;
    }

    const EventKey& key() const { return _key; }
    bool isOneShot() const { return _oneShot; }
    std::size_t commandCount() const { return _commands.size(); }

private:
    friend class CommandBinder;
    struct Entry {
        std::unique_ptr<Command> (*make)();
        const std::type_info* type;
    };

    EventKey _key;
    std::vector<Entry> _commands;
    bool _oneShot = false;
    bool _removed = false;
};

// The binding of one key, with the key's payload type checked against each command.
template <auto Key>
class CommandBindingOf {
public:
    explicit CommandBindingOf(CommandBinding& binding) : _binding(binding) {}
    template <class C>
    CommandBindingOf& To() {
        static_assert(std::is_void_v<typename C::Payload> || std::is_same_v<typename C::Payload, PayloadOf<Key>>,
                      "the command reads a payload of another type than its event carries");
        _binding.To<C>();
        return *this;
    }
    CommandBindingOf& Once() {
        _binding.Once();
        return *this;
    }
    CommandBinding& binding() { return _binding; }

private:
    CommandBinding& _binding;
};

class CommandBinder {
public:
    CommandBinder(Injector& injector, Dispatcher& dispatcher) : _injector(injector), _dispatcher(dispatcher) {}
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // A new binding after the key's earlier ones; its commands run after theirs.
    template <auto Key>
    CommandBindingOf<Key> Bind() {
        (void)sizeof(EventPayload<Key>);  // a key without a declared payload does not compile
        return CommandBindingOf<Key>(BindKey(EventKey(Key)));
    }
    template <auto Key>
    void Unbind() {
        UnbindKey(EventKey(Key));
    }
    template <auto Key>
    bool HasBinding() const {
        return HasKey(EventKey(Key));
    }
    // Every command class bound to any key, for the context's check of its bindings.
    std::vector<const std::type_info*> BoundCommandTypes() const;
    // Makes one of them (unexecuted) for that check.
    std::unique_ptr<Command> MakeBound(const std::type_info& type) const;

    // Runs the commands bound to the event's key; the dispatcher calls this on every dispatch.
    // Bindings made while the key is being dispatched first run on its next dispatch. A command
    // that throws ends the dispatch; it is released, and a one-shot binding stays removed.
    void ReactTo(const Event& event);

private:
    CommandBinding& BindKey(EventKey key);
    void UnbindKey(EventKey key);
    bool HasKey(EventKey key) const;
    void Run(CommandBinding::Entry entry, const Event& event);

    Injector& _injector;
    Dispatcher& _dispatcher;
    std::unordered_map<EventKey, std::vector<std::shared_ptr<CommandBinding>>, EventKeyHash> _bindings;
};

}  // namespace engine
