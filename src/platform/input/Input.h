#pragma once
// Input: the one pointer stream of the game (touch and mouse), the back key and the swipe
// gesture. Events are collected as the platform hands them over and applied together in the
// frame's input phase, so every part of a frame sees the same state. A press is routed to what
// it hits (PointerRouter) and that object's components get OnPointerDown, then OnPointerUp on
// release and OnPointerClick when released over it within the tap distance.
//
// Touches follow the phone style: touchCount() and GetTouch(i) list the fingers on the screen
// this frame, in order of touching; with no finger down, a held mouse button is the one touch.
// Positions are drawable pixels, y down. World::Reset drops every pointer and queued event.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Touch.h"

union SDL_Event;

namespace engine {

class Backend;
class PointerRaycaster;

class Input {
public:
    static constexpr int MOUSE_POINTER_ID = -1;
    // A release within this fraction of the screen's shorter side from the press is a click.
    static constexpr float TAP_DISTANCE_FRACTION = 0.04f;

    // Listens to the back end's events (and its focus and background changes, which cancel every
    // pointer). One back end at a time; call Detach before destroying it.
    static void Attach(Backend& backend);
    static void Detach();
    // Takes one platform event: what Attach listens with; also for other sources of SDL events.
    static void HandleEvent(const SDL_Event& event);

    static int touchCount();
    // The touch at `index` (0 is the first finger down); an index out of range logs a warning
    // and gives a cancelled touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The mouse, in pixels (its last known place), and whether its main button is held.
    static Vector2 mousePosition();
    static bool mouseButtonHeld();
    // The mouse wheel's turn during this frame in notches (y > 0: away from the user, x > 0: right).
    static Vector2 mouseWheel();
    // The largest distance in pixels between press and release that still makes a click.
    static float tapDistance();

    // Scripted input for tests and the script driver; queued and applied like platform events.
    // `pointerId` 0 and up is a finger, MOUSE_POINTER_ID the mouse.
    static void InjectPointerDown(Vector2 pixel, int pointerId = 0);
    static void InjectPointerMove(Vector2 pixel, int pointerId = 0);
    static void InjectPointerUp(Vector2 pixel, int pointerId = 0);
    // Ends every pointer without a click or a swipe (as losing focus does).
    static void InjectCancelAll();
    static void InjectBackKey();
    static void InjectMouseWheel(Vector2 notches);

    // The interface's hit tests; see PointerRaycaster.
    static void AddRaycaster(PointerRaycaster* raycaster);
    static void RemoveRaycaster(PointerRaycaster* raycaster);
};

}  // namespace engine
