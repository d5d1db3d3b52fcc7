#pragma once
// BackKey: the device's back key — Escape on a keyboard, the platform's back button on phones.
// Presses are taken in the input phase of the frame; a key held down counts once (repeats are
// ignored), and a scripted press (Input::InjectBackKey) counts like a real one.

#include "platform/object/Signal.h"

namespace engine {

class InputSystem;

class BackKey {
public:
    // Raised in the input phase, once per press.
    static inline Signal<> onPressed;

    // The key went down during this frame's input phase.
    static bool pressedThisFrame() { return _pressedThisFrame; }

    // Something on screen took this press for itself (an open list closes): the rest of the game
    // leaves it alone. Only for the frame of the press.
    static void Consume() { _consumedThisFrame = true; }
    static bool consumedThisFrame() { return _consumedThisFrame; }

private:
    friend class InputSystem;
    static inline bool _pressedThisFrame = false;
    static inline bool _consumedThisFrame = false;
};

}  // namespace engine
