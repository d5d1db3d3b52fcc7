#pragma once
// Subscription: the handle of one handler on a signal or one listener on a dispatcher, which
// ends it when the handle is destroyed (or reset). A handle outliving its signal or dispatcher
// does nothing. Subscriptions: the handles of one owner, ended together with it.
//     subscriptions += view->onClose.Connect([this] { OnClose(); });

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // `source` expires with the signal or dispatcher; `end` removes the handler from it.
    Subscription(std::weak_ptr<void> source, std::function<void()> end)
        : _source(std::move(source)), _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _source = std::move(other._source);
            _end = std::move(other._end);
            other._end = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_end && !_source.expired()) _end();
        _end = nullptr;
        _source.reset();
    }
    bool active() const { return _end && !_source.expired(); }

private:
    std::weak_ptr<void> _source;
    std::function<void()> _end;
};

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    Subscriptions& operator+=(Subscription subscription) {
        _items.push_back(std::move(subscription));
        return *this;
    }
    // Ends them newest first.
    void Clear() {
        while (!_items.empty()) _items.pop_back();
    }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace engine
