#pragma once
// SwipeDetector: the swipe gesture — a quick, mostly straight stroke of one pointer, reported
// once when the pointer leaves the screen, with its screen-space delta in pixels (y down).
// The thresholds scale with the screen, so a swipe is the same hand movement at any density.

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Signal.h"

namespace engine {

class InputSystem;

// The way the finger went on the screen (Up is towards the top edge).
enum class SwipeDirection { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
ENGINE_ENUM_NAMES(SwipeDirection, {SwipeDirection::None, "None"}, {SwipeDirection::Up, "Up"},
                  {SwipeDirection::Right, "Right"}, {SwipeDirection::Down, "Down"},
                  {SwipeDirection::Left, "Left"})

class SwipeDetector {
public:
    // The stroke must cover this fraction of the screen's shorter side.
    static constexpr float MIN_DISTANCE_FRACTION = 0.07f;
    // From press to release, in seconds.
    static constexpr float MAX_DURATION = 0.7f;
    // The movement across the dominant axis may be at most this fraction of the movement along it.
    static constexpr float MAX_CROSS_RATIO = 0.6f;

    // Raised in the input phase with the stroke's delta in pixels.
    static inline Signal<Vector2> onSwipe;

    // The minimum stroke length in pixels on the current screen.
    static float minDistance();
    // Whether a stroke of `delta` pixels that took `duration` seconds is a swipe.
    static bool IsSwipe(Vector2 delta, float duration);
    // The dominant axis of `delta`; None when neither axis dominates (|dx| = |dy|).
    static SwipeDirection DirectionOf(Vector2 delta);
    // The unit step of a direction on the screen (y down); (0, 0) for None.
    static Vector2 ToVector(SwipeDirection direction);

private:
    friend class InputSystem;
    // A single-pointer stroke that ended by lifting the pointer.
    static void OnStrokeEnded(Vector2 delta, float duration);
};

}  // namespace engine
