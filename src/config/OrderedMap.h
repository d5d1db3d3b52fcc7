#pragma once
// OrderedMap<V>: text keys to values, iterated in the order the keys were first added. The
// configuration keeps its rooms, items and scenes in file order; a repeated key replaces the
// value in the place of the first one.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvaro {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    void Set(std::string key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }

    // The value under `key`, made with V() at the end of the order when there is none.
    V& operator[](const std::string& key) {
        if (V* existing = Find(key)) return *existing;
        Set(key, V{});
        return _entries.back().second;
    }

    V* Find(std::string_view key) {
        const auto it = _index.find(std::string(key));
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace kelvaro
