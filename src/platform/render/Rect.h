#pragma once
// An axis-aligned rectangle: sprite regions in art units and world bounds for culling.

#include <algorithm>

#include "platform/base/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Touching edges count: a sprite whose edge lies on the view's edge is still drawn.
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    // Grows to hold `p`.
    constexpr void Encapsulate(Vector2 p) {
        const float x0 = std::min(x, p.x);
        const float y0 = std::min(y, p.y);
        const float x1 = std::max(xMax(), p.x);
        const float y1 = std::max(yMax(), p.y);
        *this = {x0, y0, x1 - x0, y1 - y0};
    }
    // The bounds of this rectangle's four corners after `m`.
    Rect Transformed(const Matrix2D& m) const {
        Rect out = FromMinMax(m.Apply(min()), m.Apply(min()));
        out.Encapsulate(m.Apply({xMax(), y}));
        out.Encapsulate(m.Apply({x, yMax()}));
        out.Encapsulate(m.Apply(max()));
        return out;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
