#pragma once
// Touch: one finger (or the held mouse button) as seen during one frame, in the phone style:
// it begins, moves or stays, and ends or is cancelled; an ended touch is seen for one frame.

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
ENGINE_ENUM_NAMES(TouchPhase, {TouchPhase::Began, "Began"}, {TouchPhase::Moved, "Moved"},
                  {TouchPhase::Stationary, "Stationary"}, {TouchPhase::Ended, "Ended"},
                  {TouchPhase::Canceled, "Canceled"})

struct Touch {
    // As PointerEvent::pointerId: 0 and up for fingers, Input::MOUSE_POINTER_ID for the mouse.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Canceled;
    // Drawable pixels, y down.
    Vector2 position{};
    // Movement during this frame.
    Vector2 deltaPosition{};
    Vector2 pressPosition{};
    // The press was taken by an interface element (the world beneath got nothing).
    bool pressedOnInterface = false;
};

}  // namespace engine
