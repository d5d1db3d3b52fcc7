/*
 * Turns a tween's progress in time into its progress in value, with one closed formula per curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/base/Math.h"

namespace engine {
namespace {
// The usual overshoot of the Back curves: about 10 % past the end.
constexpr float BACK_OVERSHOOT = 1.70158f;
// Being exactly 1 above the overshoot makes InBack end on 1 and OutBack start from 0.
constexpr float BACK_CUBE = BACK_OVERSHOOT + 1.0f;
}  // namespace

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // Mirrors the first half: t = 0.75 gives u = 0.5 and returns 0.875, just as t = 0.25
            // returns 0.125.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(PI * t);
        case Ease::InBack: return t * t * (BACK_CUBE * t - BACK_OVERSHOOT);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * (BACK_CUBE * u + BACK_OVERSHOOT);
        }
    }
    // Reached with a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
