/*
 * Runs the extras from a coroutine that plays one, queues the idle loop behind it and sleeps until
 * the next is due. StartIdle shuffles the list and launches that coroutine, and StopIdle ends it.
 * The idle sound follows enabling and disabling instead, independently of the coroutine. The two
 * concrete classes differ just in the type of figure they hand to the shared base.
 */
#include "station/characters/SpineIdleAnimationController.h"

#include "audio/AudioService.h"
#include "core/utils/ListExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SpineIdleAnimationController"};
constexpr int TRACK = 0;

// One field list serves both components; a template is needed because skeletonAnimation has a
// different type in each.
template <class T>
void Describe(engine::TypeBuilder<T>& type) {
    type.Field("extraAnimations", &T::extraAnimations)
        .Field("idleAnimation", &T::idleAnimation)
        .Field("skeletonAnimation", &T::skeletonAnimation)
        .Field("randomizeStart", &T::randomizeStart)
        .Field("autostart", &T::autostart)
        .Field("timeMin", &T::timeMin)
        .Field("timeMax", &T::timeMax)
        .Method("StartIdle", &T::StartIdle)
        .Method("StopIdle", &T::StopIdle);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SpineIdleAnimationController,
                          [](auto& type) { Describe<SpineIdleAnimationController>(type); });
ENGINE_REGISTER_COMPONENT(UISpineIdleAnimationController,
                          [](auto& type) { Describe<UISpineIdleAnimationController>(type); });

engine::SkeletonFigure* SpineIdleAnimationController::Figure() const { return skeletonAnimation.Get(); }

engine::SkeletonFigure* UISpineIdleAnimationController::Figure() const { return skeletonAnimation.Get(); }

void SpineIdleAnimationControllerBase::Start() {
    if (autostart) StartIdle();
}

void SpineIdleAnimationControllerBase::OnEnable() {
    if (idleAnimation.soundId == AudioId::None) return;
    if (AudioService* audio = AudioService::instance()) audio->PlayLoop(idleAnimation.soundId);
}

void SpineIdleAnimationControllerBase::OnDisable() {
    if (idleAnimation.soundId == AudioId::None) return;
    if (AudioService* audio = AudioService::instance()) audio->StopLoop(idleAnimation.soundId);
}

void SpineIdleAnimationControllerBase::StartIdle() {
    // Ends a loop that is already running, so that a second StartIdle does not leave two of them
    // competing for the track.
    engine::StopAllRoutines(this);
    _animations = extraAnimations;
    ListExtensions::Shuffle(_animations);
    engine::StartRoutine(this, Loop());
}

// Halts further extras only: the idle loop queued on the track and the idle sound go on.
void SpineIdleAnimationControllerBase::StopIdle() { engine::StopAllRoutines(this); }

engine::Routine SpineIdleAnimationControllerBase::Loop() {
    if (randomizeStart) co_await engine::WaitForSeconds(engine::Random::Range(0.0f, timeMax));
    // Checked once, before the loop: the refill and front() below rely on extraAnimations staying
    // non-empty while it runs.
    if (extraAnimations.empty()) co_return;
    while (true) {
        // Fetched anew on each pass, because the figure may have gone during the wait. A failure
        // ends the routine until StartIdle is called again.
        engine::SkeletonFigure* figure = Figure();
        if (!figure || !figure->Initialize()) {
            LOG("Loop").Error("{0}: skeletonAnimation is missing or cannot load", gameObject()->Path());
            co_return;
        }
        if (_animations.empty()) {
            _animations = extraAnimations;
            ListExtensions::Shuffle(_animations);
        }
        const AnimationSoundPair next = _animations.front();
        _animations.erase(_animations.begin());
        engine::AnimationState& tracks = *figure->animationState();
        tracks.SetAnimation(TRACK, next.animationId, false);
        tracks.AddAnimation(TRACK, idleAnimation.animationId, true);
        if (next.soundId != AudioId::None) {
            if (AudioService* audio = AudioService::instance()) audio->PlayEffect(next.soundId);
        }
        // With a 2 s extra and the default 6 to 12 s pause, the next one starts 8 to 14 s after
        // this one began.
        co_await engine::WaitForSeconds(tracks.AnimationDuration(next.animationId) +
                                        engine::Random::Range(timeMin, timeMax));
    }
}

}  // namespace kelvaro
