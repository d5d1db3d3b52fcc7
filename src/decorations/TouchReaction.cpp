/*
 * Gathers the answers to a touch in React, which a pointer press calls and which is also
 * registered for scenes to call. It plays the sound, squashes the art, restarts the listed tweens
 * and invokes the scene event, in that order; each part is skipped on its own when it is not set
 * up. The squash part remembers its last target and that target's rest size, which OnDisable uses
 * to undo a squash in progress.
 */
#include "decorations/TouchReaction.h"

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"TouchReaction"};

}  // namespace

void TouchReaction::Start() {
    // Every touch answers with a sound: a reaction without one is a mistake in the scene.
    if (audioId == AudioId::None && !silent) {
        LOG.Warning("{0} has no audioId; its touches are silent", gameObject()->Path());
    }
    if (!restart.empty() && !animation) {
        LOG.Warning("{0} restarts set-ups but has no animation", gameObject()->Path());
    }
}

void TouchReaction::OnDisable() {
    // Switched off in the middle of a squash: it comes back at its own size.
    _squashTween.Kill();
    // Before the first squash there is no target, and the scale is left alone.
    if (_squashed) _squashed->transform()->SetLocalScale(_restScale);
}

void TouchReaction::OnPointerDown(const engine::PointerEvent&) { React(); }

void TouchReaction::React() {
    // Counts calls from scenes and code as well as presses, even when no sound or squash follows.
    ++_touches;
    if (audioId != AudioId::None) {
        if (AudioService* service = AudioService::instance()) service->PlayEffect(audioId);
    }
    Squash();
    if (engine::TweenAnimation* tweens = animation.Get()) {
        for (const std::string& id : restart) tweens->Restart(id);
    }
    // Comes last, so whatever the scene wires in finds the sound, squash and restarts already
    // begun.
    onTouched.Invoke();
}

void TouchReaction::Squash() {
    if (squash == 0.0f) return;
    engine::GameObject* target = squashTarget ? squashTarget.Get() : gameObject();
    engine::Transform* transform = target->transform();
    // The rest size is read before the first squash, so quick touches never shrink the art.
    if (_squashed.Get() != target) {
        _squashTween.Kill();
        // The old target gets its size back before _restScale is overwritten with the new
        // target's. Once read, the rest size is kept while the target stays the same, so a scale
        // set elsewhere is replaced at the next squash.
        if (_squashed) _squashed->transform()->SetLocalScale(_restScale);
        _squashed = target;
        _restScale = transform->localScale();
    }
    // A touch during a squash drops the running tween and starts again from the rest size, so
    // squashes do not add up.
    _squashTween.Kill();
    transform->SetLocalScale(_restScale);
    // With a rest scale of 2 by 2 and squash 0.15, the flat scale is 2.3 wide and 1.7 high.
    const engine::Vector3 flat{_restScale.x * (1.0f + squash), _restScale.y * (1.0f - squash), _restScale.z};
    _squashTween = engine::Sequence::Create(target)
                       .Then(engine::TweenLocalScale(transform, flat, SQUASH_DURATION).WithEase(engine::Ease::OutQuad))
                       .Then(engine::TweenLocalScale(transform, _restScale, SETTLE_DURATION)
                                 .WithEase(engine::Ease::OutBack));
}

ENGINE_REGISTER_COMPONENT(TouchReaction, [](auto& type) {
    type.Field("audioId", &TouchReaction::audioId)
        .Field("silent", &TouchReaction::silent)
        .Field("squashTarget", &TouchReaction::squashTarget)
        .Field("squash", &TouchReaction::squash)
        .Field("animation", &TouchReaction::animation)
        .Field("restart", &TouchReaction::restart)
        .Field("onTouched", &TouchReaction::onTouched)
        .Method("React", &TouchReaction::React);
});

}  // namespace kelvaro
