#pragma once
// Something whose opacity tweens can animate (sprite renderers, canvas groups, interface images).
// The class that implements it must also be a scene object (a component), so that a tween of it
// can tell when it dies.

namespace engine {

class OpacityTarget {
public:
    virtual ~OpacityTarget() = default;
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;
};

}  // namespace engine
