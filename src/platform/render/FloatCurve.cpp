/*
 * Sorts the keys once at construction, so that evaluating can binary-search the two around a time
 * and blend them.
 */
#include "platform/render/FloatCurve.h"

#include "platform/base/Math.h"
#include "platform/render/KeyedValues.h"

namespace engine {

FloatCurve::FloatCurve(std::vector<Key> keys) : _keys(std::move(keys)) { detail::SortKeys(_keys); }

float FloatCurve::Evaluate(float t) const {
    if (_keys.empty()) return 1.0f;
    const std::size_t i = detail::KeyAfter(_keys, t);
    if (i == 0) return _keys.front().value;
    if (i == _keys.size()) return _keys.back().value;
    const Key& a = _keys[i - 1];
    const Key& b = _keys[i];
    const float span = b.time - a.time;
    // Keys 2 at 0 and 6 at 1 give 3 for t = 0.25.
    return span > 0.0f ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace engine
