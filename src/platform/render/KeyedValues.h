#pragma once
// Shared by Gradient and FloatCurve: keys sorted by time inside 0..1, and finding a key by time.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/base/Math.h"

namespace engine::detail {

template <class K>
void SortKeys(std::vector<K>& keys) {
    for (K& k : keys) k.time = Clamp01(k.time);
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// Index of the first key later than t (0: before every key; size: after every key).
template <class K>
std::size_t KeyAfter(const std::vector<K>& keys, float t) {
    return static_cast<std::size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; }) - keys.begin());
}

}  // namespace engine::detail
