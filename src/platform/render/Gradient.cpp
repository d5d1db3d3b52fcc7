/*
 * Orders colour keys at construction, then finds the two around a time by binary search and mixes
 * them.
 */
#include "platform/render/Gradient.h"

#include "platform/render/KeyedValues.h"

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) { detail::SortKeys(_keys); }

Color Gradient::Evaluate(float t) const {
    if (_keys.empty()) return Color::White();
    // Where keys share a time, the stable sort leaves the last given as `a`.
    const std::size_t i = detail::KeyAfter(_keys, t);
    if (i == 0) return _keys.front().color;
    if (i == _keys.size()) return _keys.back().color;
    const Key& a = _keys[i - 1];
    const Key& b = _keys[i];
    const float span = b.time - a.time;
    return span > 0.0f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

}  // namespace engine
