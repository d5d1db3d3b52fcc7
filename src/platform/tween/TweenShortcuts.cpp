/*
 * Turns a target and an end value, or a shake's settings, into a tween node and hands it to the
 * tween manager, returning a Tween for it. Property shortcuts wrap the target's accessors in a
 * getter and a setter and go through Make, while shakes work out their whole path of offsets up
 * front. Nothing is read from or written to the target here: the node reads its start value when
 * it first starts. The lambdas hold raw pointers, so those nodes also carry the object's handle,
 * by which they can tell that it has died. A refused request logs an error and returns an empty
 * Tween.
 */
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/tween/OpacityTarget.h"
#include "platform/tween/OrthographicSizeTarget.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNode.h"

namespace engine {
namespace {

// A shake is a path of this many segments at most, however long it lasts.
constexpr int MAX_SHAKE_SEGMENTS = 2000;

// Shakes draw from a generator of their own that follows the master seed, so that adding a shake
// does not change what the game's own random draws give.
SeededGenerator& ShakeRandom() {
    // Built on the first shake and shared by all later ones, so a shake's path also depends on how
    // many numbers earlier shakes drew.
    static SeededGenerator generator("tween");
    return generator;
}

// Takes a void pointer so that transforms and the target interfaces can share one check. Callers
// must return on false before they ask the target for its handle.
bool Require(const void* target, const char* function) {
    if (target) return true;
    Log::Error("[Tween] {0} needs a target; no tween made", function);
    return false;
}

template <class T>
Tween Make(Handle target, std::function<T()> getter, std::function<void(T)> setter, T value, float duration,
           const char* function) {
    // Calling an empty std::function throws, and that would only happen once the tween runs.
    // Refusing it here can still name the function that was called.
    if (!getter || !setter) {
        Log::Error("[Tween] {0} needs a getter and a setter; no tween made", function);
        return {};
    }
    auto node = std::make_unique<ValueNode<T>>(std::move(getter), std::move(setter), value);
    // May be a null handle, which ties the node to no object; whatever the two functions capture
    // must then outlive the tween by the caller's own care.
    node->target = target;
    // A duration of 0.0004 becomes 0.001, 0 stays 0, and a negative or non-finite one becomes 0
    // with a warning.
    node->duration = SanitizeDuration(duration, "Duration");
    // Ownership moves to the manager here, so the node's settings have to be filled in before this
    // line.
    return Tween(TweenManager::Get().Add(std::move(node)));
}

// Null is allowed here, unlike in Require: the tweens built on caller-supplied functions may have
// no target object.
Handle HandleOf(const Object* object) { return object ? object->handle() : Handle{}; }

// Tweens one component, picked by a pointer to member. The setter reads the whole position again
// on each write and replaces only that component, so tweens of x and y can run together: writing 5
// to y at (1, 2, 3) gives (1, 5, 3).
Tween PositionAxis(Transform* t, float Vector3::*axis, bool world, float end, float duration, const char* function) {
    if (!Require(t, function)) return {};
    if (world) {
        return Make<float>(
            t->handle(), [t, axis] { return t->position().*axis; },
            [t, axis](float v) {
                Vector3 p = t->position();
                p.*axis = v;
                t->SetPosition(p);
            },
            end, duration, function);
    }
    return Make<float>(
        t->handle(), [t, axis] { return t->localPosition().*axis; },
        [t, axis](float v) {
            Vector3 p = t->localPosition();
            p.*axis = v;
            t->SetLocalPosition(p);
        },
        end, duration, function);
}

// The sign is dropped because a swing goes both ways anyway, and because a negative z would fail
// the test for depth in Shake.
float Strength(float value) { return std::isfinite(value) ? std::fabs(value) : 0.0f; }

Tween Shake(Transform* t, bool world, float duration, Vector3 strength, const ShakeSettings& settings,
            const char* function) {
    if (!Require(t, function)) return {};
    // Has to run before the strengths are cleaned, which would hide the bad values.
    if (!std::isfinite(strength.x) || !std::isfinite(strength.y) || !std::isfinite(strength.z)) {
        Log::Warning("[Tween] {0}: the strength is not a finite number; using 0 where it is not", function);
    }
    strength = {Strength(strength.x), Strength(strength.y), Strength(strength.z)};
    // Cleaned before the segment count is derived from it, since a NaN would pass through the
    // clamp and make the cast to int undefined.
    duration = SanitizeDuration(duration, "Duration");
    // In degrees: at 0 each swing exactly reverses the last, at 180 it may head in any direction.
    const float randomness = std::isfinite(settings.randomness) ? std::clamp(settings.randomness, 0.0f, 180.0f) : 0.0f;
    // Vibrato is segments per second: 0.5 seconds at 10 gives 5, and 300 seconds at 10 gives 3000,
    // cut to 2000. The product stays a double until it is clamped, so a huge one cannot overflow
    // the int. A vibrato of 0 or less gives one segment, which has no swing between its two ends.
    const double wanted = std::round(static_cast<double>(duration) * std::max(settings.vibrato, 0));
    const int segments = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(MAX_SHAKE_SEGMENTS)));

    // One more point than segments. The loop fills only the points between the ends, leaving the
    // first and last at the zero that ShakeNode relies on.
    std::vector<Vector3> offsets(static_cast<std::size_t>(segments) + 1);
    SeededGenerator& random = ShakeRandom();
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        // Each swing heads roughly back the way the last one came.
        if (i > 1) angle += 180.0f + random.Range(-randomness, randomness);
        // With 5 segments the inner points fade by 0.8, 0.6, 0.4 and 0.2. Without the fade they
        // keep full strength and the last segment alone leads back to zero.
        const float fade = settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        const float radians = angle * DEG_TO_RAD;
        // The angle covers only x and y, so depth gets its own draw. A flat shake skips that draw
        // and uses fewer random numbers.
        const float depth = strength.z > 0.0f ? random.Range(-1.0f, 1.0f) * strength.z : 0.0f;
        offsets[static_cast<std::size_t>(i)] =
            Vector3{std::cos(radians) * strength.x, std::sin(radians) * strength.y, depth} * fade;
    }

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    if (world) {
        getter = [t] { return t->position(); };
        setter = [t](Vector3 v) { t->SetPosition(v); };
    } else {
        getter = [t] { return t->localPosition(); };
        setter = [t](Vector3 v) { t->SetLocalPosition(v); };
    }
    auto node = std::make_unique<ShakeNode>(std::move(getter), std::move(setter), std::move(offsets), settings.snapping);
    node->target = t->handle();
    node->duration = duration;
    // Keeps the swings evenly spaced in time; a curved ease would bunch them together.
    node->ease = Ease::Linear;
    return Tween(TweenManager::Get().Add(std::move(node)));
}

}  // namespace

// The target only ties the tween to an object's life; the value itself is reached through the two
// functions.
Tween TweenFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return Make<float>(HandleOf(target), std::move(getter), std::move(setter), end, duration, "TweenFloat");
}

Tween TweenVector2(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                   Vector2 end, float duration) {
    return Make<Vector2>(HandleOf(target), std::move(getter), std::move(setter), end, duration, "TweenVector2");
}

Tween TweenVector3(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   Vector3 end, float duration) {
    return Make<Vector3>(HandleOf(target), std::move(getter), std::move(setter), end, duration, "TweenVector3");
}

Tween TweenColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return Make<Color>(HandleOf(target), std::move(getter), std::move(setter), end, duration, "TweenColor");
}

Tween TweenPosition(Transform* t, Vector3 end, float duration) {
    if (!Require(t, "TweenPosition")) return {};
    return Make<Vector3>(
        t->handle(), [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration,
        "TweenPosition");
}

Tween TweenPositionX(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::x, true, end, duration, "TweenPositionX");
}
Tween TweenPositionY(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::y, true, end, duration, "TweenPositionY");
}
Tween TweenPositionZ(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::z, true, end, duration, "TweenPositionZ");
}

Tween TweenLocalPosition(Transform* t, Vector3 end, float duration) {
    if (!Require(t, "TweenLocalPosition")) return {};
    return Make<Vector3>(
        t->handle(), [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration,
        "TweenLocalPosition");
}

Tween TweenLocalPositionX(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::x, false, end, duration, "TweenLocalPositionX");
}
Tween TweenLocalPositionY(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::y, false, end, duration, "TweenLocalPositionY");
}
Tween TweenLocalPositionZ(Transform* t, float end, float duration) {
    return PositionAxis(t, &Vector3::z, false, end, duration, "TweenLocalPositionZ");
}

Tween TweenLocalScale(Transform* t, Vector3 end, float duration) {
    if (!Require(t, "TweenLocalScale")) return {};
    return Make<Vector3>(
        t->handle(), [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration,
        "TweenLocalScale");
}

// Scales z as well as x and y. A null transform is caught by the overload it forwards to.
Tween TweenLocalScale(Transform* t, float uniformEnd, float duration) {
    return TweenLocalScale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

// The angle is tweened as a plain number, and nothing here picks the shorter way round.
Tween TweenRotation(Transform* t, float degrees, float duration) {
    if (!Require(t, "TweenRotation")) return {};
    return Make<float>(
        t->handle(), [t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, degrees, duration,
        "TweenRotation");
}

Tween TweenLocalRotation(Transform* t, float degrees, float duration) {
    if (!Require(t, "TweenLocalRotation")) return {};
    return Make<float>(
        t->handle(), [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees,
        duration, "TweenLocalRotation");
}

Tween TweenOpacity(OpacityTarget* target, float end, float duration) {
    if (!Require(target, "TweenOpacity")) return {};
    // Casts across from the interface to the Object part of the same instance, because the handle
    // lives there. Without a handle the node could not notice the target's death while its lambdas
    // still point at it, so a failed cast makes no tween.
    const auto* object = dynamic_cast<const Object*>(target);
    if (!object) {
        Log::Error("[Tween] TweenOpacity: the opacity target is not a scene object; no tween made");
        return {};
    }
    return Make<float>(
        object->handle(), [target] { return target->GetOpacity(); }, [target](float v) { target->SetOpacity(v); },
        end, duration, "TweenOpacity");
}

Tween TweenOrthographicSize(OrthographicSizeTarget* target, float end, float duration) {
    if (!Require(target, "TweenOrthographicSize")) return {};
    // The same cross-cast as in TweenOpacity, for the same reason: the handle comes from the
    // Object part, the size from the interface.
    const auto* object = dynamic_cast<const Object*>(target);
    if (!object) {
        Log::Error("[Tween] TweenOrthographicSize: the target is not a scene object; no tween made");
        return {};
    }
    return Make<float>(
        object->handle(), [target] { return target->GetOrthographicSize(); },
        [target](float v) { target->SetOrthographicSize(v); }, end, duration, "TweenOrthographicSize");
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, ShakeSettings settings) {
    return Shake(t, true, duration, strength, settings, "ShakePosition");
}

// A single strength shakes x and y alike and leaves z still.
Tween ShakePosition(Transform* t, float duration, float strength, ShakeSettings settings) {
    return Shake(t, true, duration, Vector3{strength, strength, 0.0f}, settings, "ShakePosition");
}

// Offsets are added in the parent's space, through the local position, so the shake goes along
// when the parent moves.
Tween ShakeLocalPosition(Transform* t, float duration, Vector3 strength, ShakeSettings settings) {
    return Shake(t, false, duration, strength, settings, "ShakeLocalPosition");
}

Tween ShakeLocalPosition(Transform* t, float duration, float strength, ShakeSettings settings) {
    return Shake(t, false, duration, Vector3{strength, strength, 0.0f}, settings, "ShakeLocalPosition");
}

}  // namespace engine
