#pragma once
// PointerEvent: what a component's OnPointerDown / OnPointerUp / OnPointerClick is told about the
// pointer (a finger or the mouse). Screen positions are drawable pixels, y down from the top left.

#include "platform/base/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    // A finger's id (0 and up, the lowest free one when it touches), or Input::MOUSE_POINTER_ID.
    int pointerId = 0;
    Vector2 position{};
    // The point under `position` as the main camera sees it; (0, 0) without a camera.
    Vector2 worldPosition{};
    // Where this pointer went down.
    Vector2 pressPosition{};
    // Movement since this pointer's previous event (zero on a press).
    Vector2 delta{};
    // What lies under `position` now, or null; valid during the call only (hold a Ref to keep it).
    GameObject* hitObject = nullptr;
    // The object that received the press (the receiver of up and click), or null.
    GameObject* pressedObject = nullptr;
    // The press was taken by an interface element rather than the world.
    bool pressedOnInterface = false;
};

}  // namespace engine
