#include "platform/framework/Dispatcher.h"

#include <algorithm>

namespace engine {

void Dispatcher::Dispatch(EventKey key, std::any payload) {
    const Event event{key, std::move(payload)};
    if (_commandTrigger) _commandTrigger(event);

    const auto it = _lists.find(key);
    if (it == _lists.end()) return;
    // Map nodes are never erased, so this reference survives listeners that add new keys.
    ListenerList& list = it->second;
    const std::size_t count = list.entries.size();
    if (count == 0) return;
    // Leaves the list consistent however the dispatch ends, an exception included.
    struct Scope {
        ListenerList& list;
        explicit Scope(ListenerList& l) : list(l) { ++list.dispatching; }
        ~Scope() {
            if (--list.dispatching == 0) Compact(list);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(list);
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = list.entries[i];
        if (!entry.alive) continue;
        if (!entry.listener->IsTargetAlive()) {
            entry.alive = false;
            list.dirty = true;
            continue;
        }
        // The entry may move if the listener adds to this list; the listener itself does not.
        Listener* listener = entry.listener.get();
        listener->Invoke(event);
    }
}

void Dispatcher::Add(EventKey key, std::unique_ptr<Listener> listener) {
    ListenerList& list = _lists[key];
    for (const Entry& e : list.entries) {
        if (e.alive && e.listener->Matches(*listener)) return;
    }
    list.entries.push_back(Entry{std::move(listener), true});
}

Dispatcher::ListenerToken Dispatcher::AddListener(EventKey key, std::function<void(const Event&)> handler) {
    const ListenerToken token = ++_nextToken;
    Add(key, std::make_unique<FunctionListener>(token, std::move(handler)));
    return token;
}

void Dispatcher::RemoveListener(EventKey key, ListenerToken token) { Remove(key, FunctionListener(token, nullptr)); }

void Dispatcher::Remove(EventKey key, const Listener& probe) {
    const auto it = _lists.find(key);
    if (it == _lists.end()) return;
    ListenerList& list = it->second;
    for (Entry& e : list.entries) {
        if (e.alive && e.listener->Matches(probe)) {
            e.alive = false;
            list.dirty = true;
        }
    }
    if (list.dispatching == 0) Compact(list);
}

bool Dispatcher::Has(EventKey key, const Listener& probe) const {
    const auto it = _lists.find(key);
    if (it == _lists.end()) return false;
    for (const Entry& e : it->second.entries) {
        if (e.alive && e.listener->Matches(probe)) return true;
    }
    return false;
}

void Dispatcher::RemoveOwner(const void* owner) {
    if (!owner) return;
    for (auto& [key, list] : _lists) {
        for (Entry& e : list.entries) {
            if (e.alive && e.listener->owner == owner) {
                e.alive = false;
                list.dirty = true;
            }
        }
        if (list.dispatching == 0) Compact(list);
    }
}

std::size_t Dispatcher::ListenerCount(EventKey key) const {
    const auto it = _lists.find(key);
    if (it == _lists.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                                   [](const Entry& e) { return e.alive; }));
}

void Dispatcher::Clear() {
    for (auto& [key, list] : _lists) {
        for (Entry& e : list.entries) e.alive = false;
        list.dirty = true;
        if (list.dispatching == 0) Compact(list);
    }
}

void Dispatcher::Compact(ListenerList& list) {
    if (!list.dirty) return;
    list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(), [](const Entry& e) { return !e.alive; }),
                       list.entries.end());
    list.dirty = false;
}

}  // namespace engine
