#pragma once
// RandomList<T>: a shuffle bag. Each cycle hands out every entry of the list once, in random order;
// the next cycle starts with a fresh shuffle.

#include <initializer_list>
#include <vector>

#include "core/utils/ListExtensions.h"

namespace kelvaro {

template <class T>
class RandomList : public std::vector<T> {
public:
    RandomList() = default;
    template <class Collection>
    explicit RandomList(const Collection& collection) : std::vector<T>(collection.begin(), collection.end()) {}
    RandomList(std::initializer_list<T> entries) : std::vector<T>(entries) {}

    // T's default value (None for identifiers) when the list is empty.
    T GetNextRandom() {
        if (this->empty()) return T{};
        if (_randomItems.empty()) Refill();
        T next = _randomItems.back();
        _randomItems.pop_back();
        return next;
    }

    void ResetRandom() {
        _randomItems.clear();
        Refill();
    }

    // The entries still to come in this cycle (the next draw takes the last one).
    const std::vector<T>& randomItems() const { return _randomItems; }

private:
    void Refill() {
        _randomItems.assign(this->begin(), this->end());
        ListExtensions::Shuffle(_randomItems);
    }

    std::vector<T> _randomItems;
};

}  // namespace kelvaro
