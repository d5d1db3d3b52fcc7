/*
 * Run and RunReverse differ only in the direction they pass to Animate, which waits out the delay,
 * starts one tween per plane and calls back when they have ended. At most one routine is current,
 * and `_tweens` holds the slides it started. Run notes each plane's height in
 * `lastStartingPosition`, which Reset later uses to put the plane back.
 */
#include "mission/scenery/ParallaxScrollingAnimation.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ParallaxScrollingAnimation"};

}  // namespace

void ParallaxScrollingAnimation::Run(float duration, float delay, std::function<void()> onFinished) {
    // A run cut short here does not get to its onFinished.
    engine::StopRoutine(_running);
    _running = engine::StartRoutine(this, Animate(duration, delay, false, std::move(onFinished)));
}

void ParallaxScrollingAnimation::RunReverse(float duration, float delay, std::function<void()> onFinished) {
    engine::StopRoutine(_running);
    _running = engine::StartRoutine(this, Animate(duration, delay, true, std::move(onFinished)));
}

engine::Routine ParallaxScrollingAnimation::Animate(float duration, float delay, bool reverse,
                                                    std::function<void()> onFinished) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // This comes after the delay, so slides left from an interrupted run go on until then.
    KillTweens();
    for (std::size_t i = 0; i < planes.size(); ++i) {
        Plane& plane = planes[i];
        engine::GameObject* object = plane.plane.Get();
        if (!object) {
            LOG("Run").Warning("{0}: planes[{1}] has no plane", gameObject()->Path(), i);
            continue;
        }
        engine::Transform* t = object->transform();
        engine::Vector3 p = t->localPosition();
        float target = plane.startingOffset;
        if (!reverse) {
            // A plane at y 2 with a startingOffset of -5 stores 2, jumps to -5 and slides to 2. In
            // reverse it slides from 2 to -5 and the stored height stays untouched.
            plane.lastStartingPosition = p.y;
            target = p.y;
            p.y = plane.startingOffset;
            t->SetLocalPosition(p);
        }
        _tweens.push_back(engine::TweenLocalPositionY(t, target, duration).WithEase(engine::Ease::InOutCubic));
    }
    // KillTweens may clear `_tweens` while the routine is waiting, which would invalidate the
    // loop's iterators, so it walks a copy.
    const std::vector<engine::Tween> sliding = _tweens;
    // The slides start together with one duration, so waiting for them in turn takes about as long
    // as a single slide.
    for (const engine::Tween& tween : sliding) co_await engine::WaitForCompletion(tween);
    _tweens.clear();
    // With no usable planes this comes straight after the delay.
    if (onFinished) onFinished();
}

void ParallaxScrollingAnimation::Reset() {
    // The routine stops before its tweens are killed, so their end cannot carry it on to
    // onFinished.
    engine::StopRoutine(_running);
    KillTweens();
    for (const Plane& plane : planes) {
        if (engine::GameObject* object = plane.plane.Get()) {
            engine::Vector3 p = object->transform()->localPosition();
            // If Run has not happened yet, this is the field's configured value, 0 by default.
            p.y = plane.lastStartingPosition;
            object->transform()->SetLocalPosition(p);
        }
    }
}

void ParallaxScrollingAnimation::KillTweens() {
    for (const engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void ParallaxScrollingAnimation::OnDisable() { KillTweens(); }

// The variable exists for its initialiser, which registers the nested record during static
// initialisation.
[[maybe_unused]] static const bool registeredPlane = engine::ComponentRegistry::RegisterRecord<
    ParallaxScrollingAnimation::Plane>("ParallaxScrollingAnimation.Plane", [](auto& type) {
    type.Field("plane", &ParallaxScrollingAnimation::Plane::plane)
        .Field("startingOffset", &ParallaxScrollingAnimation::Plane::startingOffset)
        .Field("lastStartingPosition", &ParallaxScrollingAnimation::Plane::lastStartingPosition);
});

ENGINE_REGISTER_COMPONENT(ParallaxScrollingAnimation, [](auto& type) {
    type.Field("planes", &ParallaxScrollingAnimation::planes)
        .Method("Run", &ParallaxScrollingAnimation::RunFor)
        .Method("RunReverse", &ParallaxScrollingAnimation::RunReverseFor)
        .Method("Reset", &ParallaxScrollingAnimation::Reset);
});

}  // namespace kelvaro
