/*
 * Turns the share of time passed between two keys into the share of the way between their values.
 * The factories choose the kind of curve and Evaluate branches on it. A bezier is sampled into a
 * table when it is made, so evaluating it takes a search and a linear blend instead of solving a
 * cubic, and copies share that table.
 */
#include "platform/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"

namespace engine {

Curve Curve::Stepped() {
    Curve c;
    c._type = Type::Stepped;
    return c;
}

Curve Curve::Eased(CurveEase ease) {
    Curve c;
    c._type = Type::Eased;
    c._ease = ease;
    return c;
}

// Only x is clamped; y may leave 0..1, which lets a curve overshoot its keys.
Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
    cx1 = Clamp01(cx1);
    cx2 = Clamp01(cx2);
    auto table = std::make_shared<BezierTable>();
    for (int i = 0; i <= BEZIER_SAMPLES; ++i) {
        const float s = static_cast<float>(i) / BEZIER_SAMPLES;
        const float u = 1.0f - s;
        const float b1 = 3.0f * u * u * s;
        const float b2 = 3.0f * u * s * s;
        const float b3 = s * s * s;
        // The start (0,0) adds no term and the end (1,1) adds b3 alone. With cx1 = 0 and cx2 = 1,
        // s = 0.5 gives x = 0.375 + 0.125 = 0.5.
        table->x[static_cast<std::size_t>(i)] = b1 * cx1 + b2 * cx2 + b3;
        table->y[static_cast<std::size_t>(i)] = b1 * cy1 + b2 * cy2 + b3;
    }
    Curve c;
    c._type = Type::Bezier;
    c._bezier = std::move(table);
    return c;
}

float Curve::Evaluate(float t) const {
    switch (_type) {
        case Type::Linear: return t;
        case Type::Stepped: return t >= 1.0f ? 1.0f : 0.0f;
        case Type::Eased: return Ease(_ease, Clamp01(t));
        case Type::Bezier: break;
    }
    if (!_bezier) return t;
    const auto& xs = _bezier->x;
    const auto& ys = _bezier->y;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // x grows with the parameter once the control points' x lie in [0, 1].
    const auto it = std::upper_bound(xs.begin(), xs.end(), t);
    // xs[0] is 0 and t is above 0 here, so hi is at least 1 and lo cannot wrap. With xs[lo] = 0.4,
    // xs[hi] = 0.5 and t = 0.425, f is 0.25.
    const auto hi = static_cast<std::size_t>(std::min<std::ptrdiff_t>(it - xs.begin(), BEZIER_SAMPLES));
    const std::size_t lo = hi - 1;
    const float span = xs[hi] - xs[lo];
    const float f = span > 0.0f ? (t - xs[lo]) / span : 0.0f;
    return ys[lo] + (ys[hi] - ys[lo]) * f;
}

// Does not clamp t itself; Evaluate does so first. The Back eases leave 0..1 on the way: at t =
// 0.5 InBack gives about -0.088 and OutBack about 1.088.
float Curve::Ease(CurveEase ease, float t) {
    constexpr float BACK = 1.70158f;
    switch (ease) {
        case CurveEase::InQuad: return t * t;
        case CurveEase::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case CurveEase::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case CurveEase::InCubic: return t * t * t;
        case CurveEase::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case CurveEase::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case CurveEase::InSine: return 1.0f - std::cos(t * PI / 2.0f);
        case CurveEase::OutSine: return std::sin(t * PI / 2.0f);
        case CurveEase::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
        case CurveEase::InBack: return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case CurveEase::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        }
    }
    return t;
}

}  // namespace engine
