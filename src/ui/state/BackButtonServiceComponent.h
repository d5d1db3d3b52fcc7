#pragma once
// Reads the device back key each frame for the BackButtonService. After an accepted press the key
// is ignored for `lockDuration` seconds of frame time, so a child hammering it leaves one screen
// at a time.

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class BackButtonServiceComponent : public engine::Component {
public:
    float lockDuration = 0.5f;
    // Raised for each accepted press.
    engine::Signal<> onBackButtonPressed;

    void Awake() override;
    void Update() override;

private:
    // Above the lock, so that the first press after start is accepted at once.
    float _currentLockDelay = 1.0f;
    std::int64_t _pressedFrame = -1;
};

}  // namespace kelvaro
