#pragma once
// The context's command binder: event key → commands, run in binding order on every dispatch of
// the key (or only on the first, for a one-shot binding).
//     commandBinder.Bind(EventId::INIT_USER).To<InitUserCommand>();
//     commandBinder.Bind(GameContextEvent::INIT).To<BindServices>().To<BindModels>().Once();

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/framework/Command.h"
#include "platform/framework/Event.h"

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

class CommandBinder {
public:
    CommandBinder(Injector& injector, Dispatcher& dispatcher) : _injector(injector), _dispatcher(dispatcher) {}
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // A new binding after the key's earlier ones; its commands run after theirs.
    CommandBinding& Bind(EventKey key);
    void Unbind(EventKey key);
    bool HasBinding(EventKey key) const;

    // Runs the commands bound to the event's key; the dispatcher calls this on every dispatch.
    // Bindings made while the key is being dispatched first run on its next dispatch. A command
    // that throws ends the dispatch; it is released, and a one-shot binding stays removed.
    void ReactTo(const Event& event);

private:
    void Run(CommandBinding::Entry entry, const Event& event);

    Injector& _injector;
    Dispatcher& _dispatcher;
    std::unordered_map<EventKey, std::vector<std::shared_ptr<CommandBinding>>, EventKeyHash> _bindings;
};

}  // namespace engine
