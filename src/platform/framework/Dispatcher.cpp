/*
 * Sends an event first to the command trigger and then to the listeners stored for its key.
 * Removal marks an entry dead, and Compact erases dead entries once no dispatch is walking that
 * list; the dispatching counter and the dirty flag coordinate the two. Add hands out Subscriptions
 * that find their entry again by key and id.
 */
#include "platform/framework/Dispatcher.h"

#include <algorithm>

namespace engine {

void Dispatcher::DispatchKey(EventKey key, std::any payload) {
    const Event event{key, std::move(payload)};
    if (_commandTrigger) _commandTrigger(event);

    // Looked up after the commands have run, so a listener that a command adds for this key is
    // still called in this dispatch.
    const auto it = _lists.find(key);
    if (it == _lists.end()) return;
    // Map nodes are never erased, so this reference survives listeners that add new keys.
    ListenerList& list = it->second;
    // Fixed before the loop: if the second of three listeners adds a fourth, the loop still stops
    // after index 2.
    const std::size_t count = list.entries.size();
    if (count == 0) return;
    // Leaves the list consistent however the dispatch ends, an exception included.
    struct Scope {
        ListenerList& list;
        explicit Scope(ListenerList& l) : list(l) { ++list.dispatching; }
        ~Scope() {
            // A nested dispatch of the same key takes the counter from 1 to 2 and back to 1, so
            // only the outermost one compacts.
            if (--list.dispatching == 0) Compact(list);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(list);
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = list.entries[i];
        if (!entry.alive) continue;
        // A null handle means the owner is not an engine Object, so its lifetime cannot be checked
        // here.
        if (!entry.handle.IsNull() && ObjectTable::Resolve(entry.handle) == nullptr) {
            entry.alive = false;
            list.dirty = true;
            continue;
        }
        // The entry may move if the listener adds to this list; a copy of its call does not.
        const Invoker invoke = entry.invoke;
        invoke(event);
    }
}

Subscription Dispatcher::Add(EventKey key, const void* owner, Handle handle, std::string method, Invoker invoke) {
    ListenerList& list = _lists[key];
    // Free handlers have no owner and skip the duplicate check, so the same function can be added
    // twice.
    if (owner) {
        for (const Entry& e : list.entries) {
            if (e.alive && e.owner == owner && e.method == method) return {};
        }
    }
    // Ids start at 1 and are shared by all keys.
    const std::uint64_t id = ++_nextId;
    list.entries.push_back(Entry{id, owner, handle, std::move(method), std::move(invoke), true});
    // Captures the key and id rather than a pointer, because compaction and growth move entries.
    return Subscription(_life, [this, key, id] { Remove(key, id); });
}

Subscription Dispatcher::AddFunction(EventKey key, Invoker invoke) {
    return Add(key, nullptr, Handle{}, std::string(), std::move(invoke));
}

void Dispatcher::Remove(EventKey key, std::uint64_t id) {
    const auto it = _lists.find(key);
    if (it == _lists.end()) return;
    ListenerList& list = it->second;
    for (Entry& e : list.entries) {
        if (e.alive && e.id == id) {
            e.alive = false;
            list.dirty = true;
        }
    }
    if (list.dispatching == 0) Compact(list);
}

void Dispatcher::RemoveOwner(const void* owner) {
    // Null marks free handlers, so letting it through would remove every one of them.
    if (!owner) return;
    for (auto& [key, list] : _lists) {
        for (Entry& e : list.entries) {
            if (e.alive && e.owner == owner) {
                e.alive = false;
                list.dirty = true;
            }
        }
        if (list.dispatching == 0) Compact(list);
    }
}

std::size_t Dispatcher::CountOf(EventKey key) const {
    const auto it = _lists.find(key);
    if (it == _lists.end()) return 0;
    // Dead entries may still await compaction, so the size of the list would count too many.
    return static_cast<std::size_t>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                                   [](const Entry& e) { return e.alive; }));
}

// Empties the lists but keeps the map nodes, since a running dispatch holds a reference to one.
// The command trigger stays set.
void Dispatcher::Clear() {
    for (auto& [key, list] : _lists) {
        for (Entry& e : list.entries) e.alive = false;
        list.dirty = true;
        if (list.dispatching == 0) Compact(list);
    }
}

void Dispatcher::Compact(ListenerList& list) {
    if (!list.dirty) return;
    // remove_if keeps the survivors in order, which the calling order depends on.
    list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(), [](const Entry& e) { return !e.alive; }),
                       list.entries.end());
    list.dirty = false;
}

}  // namespace engine
