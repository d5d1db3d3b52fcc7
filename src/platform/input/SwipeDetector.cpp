/*
 * Judges a finished stroke by duration, length and straightness, and raises onSwipe with its raw
 * delta when all three pass. Direction is not part of the signal; a listener gets it by passing
 * the delta to DirectionOf.
 */
#include "platform/input/SwipeDetector.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

namespace engine {

// On a 1080 by 1920 screen this is 0.07 * 1080 = 75.6 pixels.
float SwipeDetector::minDistance() {
    return MIN_DISTANCE_FRACTION * static_cast<float>(std::min(Screen::width(), Screen::height()));
}

bool SwipeDetector::IsSwipe(Vector2 delta, float duration) {
    // Written as a negated comparison so that a NaN duration is rejected too.
    if (!(duration <= MAX_DURATION)) return false;
    const float along = std::max(std::fabs(delta.x), std::fabs(delta.y));
    const float across = std::min(std::fabs(delta.x), std::fabs(delta.y));
    // With a 75.6 pixel minimum, (100, 50) passes as 50 <= 60, while (100, 70) is too slanted.
    return along >= minDistance() && across <= MAX_CROSS_RATIO * along;
}

SwipeDirection SwipeDetector::DirectionOf(Vector2 delta) {
    const float ax = std::fabs(delta.x);
    const float ay = std::fabs(delta.y);
    if (ax > ay) return delta.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    if (ay > ax) return delta.y > 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
    return SwipeDirection::None;
}

Vector2 SwipeDetector::ToVector(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up: return {0.0f, -1.0f};
        case SwipeDirection::Right: return {1.0f, 0.0f};
        case SwipeDirection::Down: return {0.0f, 1.0f};
        case SwipeDirection::Left: return {-1.0f, 0.0f};
        default: return {};
    }
}

void SwipeDetector::OnStrokeEnded(Vector2 delta, float duration) {
    if (IsSwipe(delta, duration)) onSwipe.Raise(delta);
}

}  // namespace engine
