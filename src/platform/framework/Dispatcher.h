#pragma once
// The context's synchronous event dispatcher.
//
// Dispatch(key[, payload]) runs the commands bound to the key (through the command binder) and then
// calls the key's listeners in the order they were added, all before it returns. A listener is an
// object and one of its member functions, taking the Event or nothing; the same pair removes it:
//     dispatcher->AddListener(EventId::HO_ITEM_FOUND, this, &ItemUIMediator::OnItemFound);
//     dispatcher->RemoveListener(EventId::HO_ITEM_FOUND, this, &ItemUIMediator::OnItemFound);
// A listener added while its key is being dispatched is first called on the next dispatch; one
// removed during a dispatch is not called again, not even later in that dispatch. A nested
// dispatch completes before the outer one goes on. A listener that throws ends the dispatch and
// the exception propagates; the dispatcher's lists stay consistent. A listener whose object is an
// engine Object (a component) that has died is dropped silently.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/framework/Event.h"
#include "platform/object/Object.h"

namespace engine {

class Dispatcher {
public:
    using ListenerToken = std::uint32_t;

    Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    void Dispatch(EventKey key) { Dispatch(key, std::any{}); }
    void Dispatch(EventKey key, std::any payload);

    // Adding a pair that is already listening does nothing, so a handler is never called twice.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void AddListener(EventKey key, T* object, void (C::*method)()) {
        AddMember(key, object, method);
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void AddListener(EventKey key, T* object, void (C::*method)(const Event&)) {
        AddMember(key, object, method);
    }
    // Removing a pair that is not listening does nothing.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void RemoveListener(EventKey key, T* object, void (C::*method)()) {
        Remove(key, MemberListener<T, void (C::*)()>(object, method));
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void RemoveListener(EventKey key, T* object, void (C::*method)(const Event&)) {
        Remove(key, MemberListener<T, void (C::*)(const Event&)>(object, method));
    }
    template <class T, class C>
    bool HasListener(EventKey key, T* object, void (C::*method)()) const {
        return Has(key, MemberListener<T, void (C::*)()>(object, method));
    }
    template <class T, class C>
    bool HasListener(EventKey key, T* object, void (C::*method)(const Event&)) const {
        return Has(key, MemberListener<T, void (C::*)(const Event&)>(object, method));
    }

    // A free handler (plain code, tests); the token removes it.
    ListenerToken AddListener(EventKey key, std::function<void(const Event&)> handler);
    void RemoveListener(EventKey key, ListenerToken token);

    // Every listener whose object is `object`, on every key (a mediator that is being released).
    template <class T>
    void RemoveListenersOf(const T* object) {
        RemoveOwner(OwnerAddress(object));
    }
    std::size_t ListenerCount(EventKey key) const;
    void Clear();

    // Called first on every dispatch; the command binder's entry.
    void SetCommandTrigger(std::function<void(const Event&)> trigger) { _commandTrigger = std::move(trigger); }

private:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void Invoke(const Event& event) = 0;
        virtual bool Matches(const Listener& other) const = 0;
        virtual bool IsTargetAlive() const { return true; }
        const void* owner = nullptr;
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

    template <class T, class M>
    class MemberListener final : public Listener {
    public:
        MemberListener(T* object, M method) : _object(object), _method(method) {
            owner = OwnerAddress(object);
            if constexpr (std::is_base_of_v<Object, T>) _handle = object ? static_cast<const Object*>(object)->handle() : Handle{};
        }
        void Invoke(const Event& event) override {
            if constexpr (std::is_invocable_v<M, T*, const Event&>) {
                (_object->*_method)(event);
            } else {
                (void)event;
                (_object->*_method)();
            }
        }
        bool Matches(const Listener& other) const override {
            const auto* o = dynamic_cast<const MemberListener*>(&other);
            return o && o->_object == _object && o->_method == _method;
        }
        bool IsTargetAlive() const override {
            if constexpr (std::is_base_of_v<Object, T>) return ObjectTable::Resolve(_handle) != nullptr;
            return true;
        }

    private:
        T* _object;
        M _method;
        Handle _handle;
    };

    class FunctionListener final : public Listener {
    public:
        FunctionListener(ListenerToken token, std::function<void(const Event&)> handler)
            : _token(token), _handler(std::move(handler)) {}
        void Invoke(const Event& event) override {
            if (_handler) _handler(event);
        }
        bool Matches(const Listener& other) const override {
            const auto* o = dynamic_cast<const FunctionListener*>(&other);
            return o && o->_token == _token;
        }

    private:
        ListenerToken _token;
        std::function<void(const Event&)> _handler;
    };

    struct Entry {
        std::unique_ptr<Listener> listener;
        bool alive = true;
    };
    // Entries removed during a dispatch are only marked; the list is compacted once no dispatch
    // of its key is running, so indices stay valid for the dispatches in progress.
    struct ListenerList {
        std::vector<Entry> entries;
        int dispatching = 0;
        bool dirty = false;
    };

    template <class T, class M>
    void AddMember(EventKey key, T* object, M method) {
        if (!object || !method) return;
        Add(key, std::make_unique<MemberListener<T, M>>(object, method));
    }
    void Add(EventKey key, std::unique_ptr<Listener> listener);
    void Remove(EventKey key, const Listener& probe);
    bool Has(EventKey key, const Listener& probe) const;
    void RemoveOwner(const void* owner);
    static void Compact(ListenerList& list);

    std::unordered_map<EventKey, ListenerList, EventKeyHash> _lists;
    std::function<void(const Event&)> _commandTrigger;
    ListenerToken _nextToken = 0;
};

}  // namespace engine
