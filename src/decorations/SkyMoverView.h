#pragma once
// SkyMoverView: something that drifts across the sky at its own steady speed (a flock of birds,
// a balloon, a small plane), from a start a little off its placed position.

#include "platform/object/Component.h"

namespace kelvaro {

class SkyMoverView : public engine::Component {
public:
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float xSpeedMin = 0.0f;
    float xSpeedMax = 0.0f;
    float ySpeedMin = 0.0f;
    float ySpeedMax = 0.0f;

    void Awake() override;
    void Update() override;

    float speedX() const { return _speedX; }
    float speedY() const { return _speedY; }

private:
    float _speedX = 0.0f;
    float _speedY = 0.0f;
};

}  // namespace kelvaro
