#pragma once
// Something with an orthographic size that tweens can animate (cameras: half the visible height in
// world units). The class that implements it must also be a scene object (a component), so that a
// tween of it can tell when it dies.

namespace engine {

class OrthographicSizeTarget {
public:
    virtual ~OrthographicSizeTarget() = default;
    virtual float GetOrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
};

}  // namespace engine
