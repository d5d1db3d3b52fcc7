#include "platform/time/Time.h"

#include <cmath>

#include "platform/base/Saturating.h"

namespace engine {

void Time::BeginFrame(float deltaTime) {
    // A broken clock reading must not poison every timer of the game.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    _deltaTime = deltaTime;
    _time += deltaTime;
    SaturatingIncrement(_frameCount);
}

void Time::BeginFixedStep() { _inFixedStep = true; }

void Time::EndFixedStep() {
    _fixedTime += FIXED_DELTA_TIME;
    _inFixedStep = false;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _time = 0.0f;
    _fixedTime = 0.0f;
    _frameCount = 0;
    _inFixedStep = false;
}

}  // namespace engine
