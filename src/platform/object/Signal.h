#pragma once
// Signal<Args...>: a notification with any number of handlers.
//
// Raising with no handlers is fine. A handler may unsubscribe itself or others, subscribe new
// handlers (first called on the next raise) or destroy its own object while the signal is raised.
// A handler subscribed with an owner is dropped silently once the owner is gone.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/object/Object.h"
#include "platform/object/Subscription.h"

namespace engine {

using SubscriptionId = std::uint32_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), Handle{}); }

    // As Subscribe, with a handle that unsubscribes when it ends (game code holds these).
    Subscription Connect(Handler handler) { return Owned(Subscribe(std::move(handler))); }
    Subscription Connect(const Object* owner, Handler handler) { return Owned(Subscribe(owner, std::move(handler))); }

    // The handler is called only while `owner` lives.
    SubscriptionId Subscribe(const Object* owner, Handler handler) {
        return Add(std::move(handler), owner ? owner->handle() : Handle{});
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& slot : _slots) {
            if (slot.id == id && slot.alive) {
                slot.alive = false;
                _dead = true;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& slot : _slots) slot.alive = false;
        _dead = true;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& slot : _slots) n += slot.alive ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        ++_raising;
        // Handlers added during this raise sit past `count`; deque references stay valid on append.
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = _slots[i];
            if (!slot.alive) continue;
            if (!slot.owner.IsNull() && ObjectTable::Resolve(slot.owner) == nullptr) {
                slot.alive = false;
                _dead = true;
                continue;
            }
            slot.handler(args...);
        }
        --_raising;
        Compact();
    }

private:
    Subscription Owned(SubscriptionId id) {
        return Subscription(_life, [this, id] { Unsubscribe(id); });
    }

    struct Slot {
        SubscriptionId id;
        Handler handler;
        Handle owner;
        bool alive;
    };

    SubscriptionId Add(Handler handler, Handle owner) {
        const SubscriptionId id = ++_nextId;
        _slots.push_back(Slot{id, std::move(handler), owner, true});
        return id;
    }

    void Compact() {
        if (_raising > 0 || !_dead) return;
        std::deque<Slot> kept;
        for (auto& slot : _slots) {
            if (slot.alive) kept.push_back(std::move(slot));
        }
        _slots.swap(kept);
        _dead = false;
    }

    std::deque<Slot> _slots;
    // Expires with the signal, so that a Subscription that outlives it does nothing.
    std::shared_ptr<void> _life = std::make_shared<char>(0);
    SubscriptionId _nextId = 0;
    int _raising = 0;
    bool _dead = false;
};

}  // namespace engine
