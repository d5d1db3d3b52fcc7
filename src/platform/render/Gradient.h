#pragma once
// Gradient: colours along 0..1 (a particle's life, a trail's length), linear between keys.

#include <vector>

#include "platform/base/Math.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    // Keys in any order; times are held inside 0..1.
    explicit Gradient(std::vector<Key> keys);
    static Gradient Constant(Color color) { return Gradient({{0.0f, color}}); }
    static Gradient Between(Color start, Color end) { return Gradient({{0.0f, start}, {1.0f, end}}); }

    // White when there are no keys; the nearest key's colour outside the keys.
    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
