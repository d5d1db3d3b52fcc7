#pragma once
// The context's synchronous event dispatcher, typed by each key's declared payload
// (platform/framework/EventPayload.h).
//
// Dispatch<Key>([payload]) runs the commands bound to the key (through the command binder) and
// then calls the key's listeners in the order they were added, all before it returns. A listener
// is an object and one of its member functions, taking the payload (by const reference) or
// nothing; AddListener returns the Subscription that removes it:
//     subscriptions += dispatcher->AddListener<EventId::ROOM_HIGHLIGHT>(this, &RoomMediator::OnHighlight);
// A listener added while its key is being dispatched is first called on the next dispatch; one
// removed during a dispatch is not called again, not even later in that dispatch. A nested
// dispatch completes before the outer one goes on. A listener that throws ends the dispatch and
// the exception propagates; the dispatcher's lists stay consistent. A listener whose object is an
// engine Object (a component) that has died is dropped silently.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/framework/Event.h"
#include "platform/framework/EventPayload.h"
#include "platform/object/Object.h"
#include "platform/object/Subscription.h"

namespace engine {

class Dispatcher {
public:
    Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    template <auto Key>
        requires(!HasPayload<Key>)
    void Dispatch() {
        DispatchKey(EventKey(Key), std::any{});
    }
    template <auto Key>
        requires HasPayload<Key>
    void Dispatch(PayloadOf<Key> payload) {
        DispatchKey(EventKey(Key), std::any(std::move(payload)));
    }

    // A member listener. Adding a pair that is already listening does nothing (the second
    // Subscription then removes nothing), so a handler is never called twice.
    template <auto Key, class T, class C>
        requires std::is_base_of_v<C, T>
    Subscription AddListener(T* object, void (C::*method)()) {
        return AddMember(EventKey(Key), object, method, [](T* o, void (C::*m)(), const Event&) { (o->*m)(); });
    }
    template <auto Key, class T, class C>
        requires(std::is_base_of_v<C, T> && HasPayload<Key>)
    Subscription AddListener(T* object, void (C::*method)(const PayloadOf<Key>&)) {
        using M = void (C::*)(const PayloadOf<Key>&);
        return AddMember(EventKey(Key), object, method,
                         [](T* o, M m, const Event& e) { (o->*m)(*std::any_cast<PayloadOf<Key>>(&e.data)); });
    }
    // A free handler (plain code, tests).
    template <auto Key, class F>
        requires std::is_invocable_v<F&>
    Subscription AddHandler(F handler) {
        return AddFunction(EventKey(Key), [h = std::move(handler)](const Event&) mutable { h(); });
    }
    template <auto Key, class F>
        requires(HasPayload<Key> && std::is_invocable_v<F&, const PayloadOf<Key>&>)
    Subscription AddHandler(F handler) {
        return AddFunction(EventKey(Key), [h = std::move(handler)](const Event& e) mutable {
            h(*std::any_cast<PayloadOf<Key>>(&e.data));
        });
    }

    template <auto Key>
    std::size_t ListenerCount() const {
        return CountOf(EventKey(Key));
    }
    // Every listener whose object is `object`, on every key (a mediator that is being released).
    template <class T>
    void RemoveListenersOf(const T* object) {
        RemoveOwner(OwnerAddress(object));
    }
    void Clear();

    // Called first on every dispatch; the command binder's entry.
    void SetCommandTrigger(std::function<void(const Event&)> trigger) { _commandTrigger = std::move(trigger); }

private:
    using Invoker = std::function<void(const Event&)>;
    struct Entry {
        std::uint64_t id;
        const void* owner;  // the listening object, or null for a free handler
        Handle handle;      // set when the owner is an engine Object
        std::string method;  // the member's bytes: with the owner, "already listening"
        Invoker invoke;
        bool alive = true;
    };
    // Entries removed during a dispatch are only marked; the list is compacted once no dispatch
    // of its key is running, so indices stay valid for the dispatches in progress.
    struct ListenerList {
        std::vector<Entry> entries;
        int dispatching = 0;
        bool dirty = false;
    };

    template <class T>
    static const void* OwnerAddress(const T* object) {
        // The most-derived address, so that a base pointer and a derived pointer name one owner.
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

    template <class T, class M, class Call>
    Subscription AddMember(EventKey key, T* object, M method, Call call) {
        if (!object || !method) return {};
        Handle handle;
        if constexpr (std::is_base_of_v<Object, T>) handle = static_cast<const Object*>(object)->handle();
        std::string bytes(reinterpret_cast<const char*>(&method), sizeof(method));
        return Add(key, OwnerAddress(object), handle, std::move(bytes),
                   [object, method, call](const Event& e) { call(object, method, e); });
    }
    Subscription AddFunction(EventKey key, Invoker invoke);
    Subscription Add(EventKey key, const void* owner, Handle handle, std::string method, Invoker invoke);
    void DispatchKey(EventKey key, std::any payload);
    void Remove(EventKey key, std::uint64_t id);
    std::size_t CountOf(EventKey key) const;
    void RemoveOwner(const void* owner);
    static void Compact(ListenerList& list);

    std::unordered_map<EventKey, ListenerList, EventKeyHash> _lists;
    std::function<void(const Event&)> _commandTrigger;
    std::uint64_t _nextId = 0;
    // Expires with the dispatcher, so that a Subscription that outlives it does nothing.
    std::shared_ptr<void> _life = std::make_shared<char>(0);
};

}  // namespace engine
