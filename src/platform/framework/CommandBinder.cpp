/*
 * Keeps an ordered list of bindings per event key; ReactTo makes, injects, executes and destroys
 * their commands one at a time. It works on a snapshot of the list, so UnbindKey and one-shot
 * removal also set a flag on the shared binding, which tells a running dispatch to skip it.
 * BoundCommandTypes and MakeBound read the same lists without executing anything.
 */
#include "platform/framework/CommandBinder.h"

#include <algorithm>

#include "platform/framework/Injector.h"

namespace engine {

// Each binding is its own heap object, so the returned reference survives growth of the vector.
CommandBinding& CommandBinder::BindKey(EventKey key) {
    auto binding = std::make_shared<CommandBinding>(key);
    CommandBinding& result = *binding;
    _bindings[key].push_back(std::move(binding));
    return result;
}

void CommandBinder::UnbindKey(EventKey key) {
    const auto it = _bindings.find(key);
    if (it == _bindings.end()) return;
    for (auto& binding : it->second) binding->_removed = true;
    _bindings.erase(it);
}

bool CommandBinder::HasKey(EventKey key) const {
    const auto it = _bindings.find(key);
    return it != _bindings.end() && !it->second.empty();
}

std::vector<const std::type_info*> CommandBinder::BoundCommandTypes() const {
    std::vector<const std::type_info*> types;
    for (const auto& [key, list] : _bindings) {
        for (const auto& binding : list) {
            for (const auto& entry : binding->_commands) {
                // Compared by value, since one type may have several type_info objects across
                // shared libraries.
                if (std::find_if(types.begin(), types.end(), [&](const std::type_info* t) { return *t == *entry.type; }) ==
                    types.end()) {
                    types.push_back(entry.type);
                }
            }
        }
    }
    return types;
}

std::unique_ptr<Command> CommandBinder::MakeBound(const std::type_info& type) const {
    for (const auto& [key, list] : _bindings) {
        for (const auto& binding : list) {
            for (const auto& entry : binding->_commands) {
                if (*entry.type == type) return entry.make();
            }
        }
    }
    return nullptr;
}

void CommandBinder::ReactTo(const Event& event) {
    const auto it = _bindings.find(event.key);
    if (it == _bindings.end()) return;
    // A copy: commands may bind, unbind or dispatch this key again while they run.
    const std::vector<std::shared_ptr<CommandBinding>> bindings = it->second;
    for (const auto& binding : bindings) {
        if (binding->_removed) continue;
        if (binding->_oneShot) {
            // Removed first, so a nested dispatch cannot run it again: with A one-shot and B
            // plain, A dispatching the key again runs B inside A, then B once more.
            binding->_removed = true;
            // Looked up afresh, as an earlier command may have changed the map and invalidated the
            // iterator.
            auto& list = _bindings[event.key];
            list.erase(std::remove(list.begin(), list.end(), binding), list.end());
            if (list.empty()) _bindings.erase(event.key);
        }
        // A binding that has begun runs to its end.
        const std::size_t count = binding->_commands.size();
        for (std::size_t i = 0; i < count; ++i) Run(binding->_commands[i], event);
    }
}

// The entry comes by value because a command may add to its own binding and so move the stored
// entries.
void CommandBinder::Run(CommandBinding::Entry entry, const Event& event) {
    const std::unique_ptr<Command> command = entry.make();
    command->event = &event;
    command->injectionBinder = &_injector;
    command->commandBinder = this;
    command->dispatcher = &_dispatcher;
    {
        struct Target {
            Injector& injector;
            // Runs even if Inject throws, and before Execute starts.
            ~Target() { injector.SetInjectionTarget(nullptr); }
        } target{_injector};
        _injector.SetInjectionTarget(entry.type);
        command->Inject(_injector);
    }
    command->Execute();
}

}  // namespace engine
