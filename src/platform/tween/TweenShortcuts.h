#pragma once
// Ways to make tweens: of any value through a getter and a setter, of transforms, of opacity and
// orthographic size, and shakes. Each returns a handle to a tween that runs from its next update
// (see TweenManager.h); chain settings onto it (Tween.h). A missing target logs an error and gives
// an inactive handle. Rotations are z rotations in degrees, taken literally (no shortest way round).

#include <functional>

#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class Object;
class Transform;
class OpacityTarget;
class OrthographicSizeTarget;

// `target` is the object the value belongs to: the tween is dropped silently once it dies, and is
// found by KillTweensOf(target). Null ties the tween to no object (the caller keeps the value alive).
Tween TweenFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration);
Tween TweenVector2(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                   Vector2 end, float duration);
Tween TweenVector3(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   Vector3 end, float duration);
Tween TweenColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration);

Tween TweenPosition(Transform* transform, Vector3 end, float duration);
Tween TweenPositionX(Transform* transform, float end, float duration);
Tween TweenPositionY(Transform* transform, float end, float duration);
Tween TweenPositionZ(Transform* transform, float end, float duration);
Tween TweenLocalPosition(Transform* transform, Vector3 end, float duration);
Tween TweenLocalPositionX(Transform* transform, float end, float duration);
Tween TweenLocalPositionY(Transform* transform, float end, float duration);
Tween TweenLocalPositionZ(Transform* transform, float end, float duration);
Tween TweenLocalScale(Transform* transform, Vector3 end, float duration);
Tween TweenLocalScale(Transform* transform, float uniformEnd, float duration);
Tween TweenRotation(Transform* transform, float degrees, float duration);
Tween TweenLocalRotation(Transform* transform, float degrees, float duration);

// The implementing object must be a scene object (see OpacityTarget.h).
Tween TweenOpacity(OpacityTarget* target, float end, float duration);
Tween TweenOrthographicSize(OrthographicSizeTarget* target, float end, float duration);

struct ShakeSettings {
    // Direction changes per second, roughly.
    int vibrato = 10;
    // How far, in degrees, each new direction may stray from straight back (0: along one line).
    float randomness = 90.0f;
    // Offsets rounded to whole units.
    bool snapping = false;
    // The strength falls to 0 towards the end.
    bool fadeOut = true;
};

// Shakes the position around where it is when the shake starts, at most `strength` away on each
// axis, and puts it back there at the end. A float strength shakes x and y only (z is drawing
// depth). The shake's time runs linearly unless an ease is set. Directions are drawn from the
// engine's seeded random numbers when the shake is made, so seeded runs repeat.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, ShakeSettings settings = {});
Tween ShakePosition(Transform* transform, float duration, float strength, ShakeSettings settings = {});
Tween ShakeLocalPosition(Transform* transform, float duration, Vector3 strength, ShakeSettings settings = {});
Tween ShakeLocalPosition(Transform* transform, float duration, float strength, ShakeSettings settings = {});

}  // namespace engine
