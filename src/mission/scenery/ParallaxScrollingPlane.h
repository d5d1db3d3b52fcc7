#pragma once
// ParallaxScrollingPlane: a layer of a scenery that follows its root's x by `followFactor`:
// 1 stays with the camera (the sky), 0 stays in the world, between lags behind (distant hills).

#include "platform/object/Component.h"

namespace kelvaro {

class ParallaxScrollingPlane : public engine::Component {
public:
    float followFactor = 0.0f;

    void Awake() override;

    // The root's x that counts as "not moved yet".
    void Init(float rootX);
    void UpdatePosition(float rootX);

    float xStart() const { return _xStart; }

private:
    float _xStart = 0.0f;
    float _x0 = 0.0f;
};

}  // namespace kelvaro
