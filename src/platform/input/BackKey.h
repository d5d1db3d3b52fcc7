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

private:
    friend class InputSystem;
    static inline bool _pressedThisFrame = false;
};

}  // namespace engine
