#pragma once
// FloatCurve: numbers along 0..1 (sizes and widths over a particle's life or a trail's length),
// linear between keys.

#include <vector>

namespace engine {

class FloatCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    FloatCurve() = default;
    explicit FloatCurve(std::vector<Key> keys);
    static FloatCurve Constant(float value) { return FloatCurve({{0.0f, value}}); }
    static FloatCurve Linear(float start, float end) { return FloatCurve({{0.0f, start}, {1.0f, end}}); }

    // 1 when there are no keys; the nearest key's value outside the keys.
    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
