/*
 * A coroutine started with the component plays the configured animation once on track 0, sends the
 * paired effect to the audio service, sleeps for the animation's length and repeats. The figure,
 * the id and the service are looked up again on each pass, so a change to them shows at the next
 * pass. A failed look-up of the figure or the animation ends the coroutine, and only another Start
 * brings it back.
 */
#include "audio/AnimationWithSound.h"

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AnimationWithSound"};

}  // namespace

void AnimationWithSound::Start() { engine::StartRoutine(this, Loop()); }

// Ends the waiting coroutine, so no further pass begins; the animation already set on the track is
// not cleared.
void AnimationWithSound::Stop() { engine::StopAllRoutines(this); }

engine::Routine AnimationWithSound::Loop() {
    while (true) {
        engine::SkeletonAnimation* figure = skeletonAnimation.Get();
        // Initialize comes before the state is asked for, and data() below is reached only when
        // both succeeded.
        if (!figure || !figure->Initialize() || !figure->animationState()) {
            LOG.Warning("{0}: skeletonAnimation is missing or cannot load",
                                 gameObject()->Path());
            co_return;
        }
        const float duration = figure->data()->AnimationDuration(animationAndSound.animationId);
        // Without a length the replay would restart every frame.
        if (duration <= 0.0f) {
            LOG.Warning("{0}: animationAndSound.animationId \"{1}\" is not an "
                                 "animation of {2}",
                                 gameObject()->Path(), animationAndSound.animationId, figure->data()->name());
            co_return;
        }
        // Not looped by the skeleton: each pass sets it anew, which keeps sound and movement
        // starting together.
        figure->animationState()->SetAnimation(0, animationAndSound.animationId, false);
        if (animationAndSound.soundId != AudioId::None) {
            if (AudioService* service = AudioService::instance()) service->PlayEffect(animationAndSound.soundId);
        }
        // With a length of 2 seconds, animation and effect start at about 0, 2 and 4 seconds.
        co_await engine::WaitForSeconds(duration);
    }
}

ENGINE_REGISTER_RECORD(AnimationWithSound::AnimationSoundPair, [](auto& type) {
    type.Field("animationId", &AnimationWithSound::AnimationSoundPair::animationId)
        .Field("soundId", &AnimationWithSound::AnimationSoundPair::soundId);
});

ENGINE_REGISTER_COMPONENT(AnimationWithSound, [](auto& type) {
    type.Field("animationAndSound", &AnimationWithSound::animationAndSound)
        .Field("skeletonAnimation", &AnimationWithSound::skeletonAnimation)
        .Method("Stop", &AnimationWithSound::Stop);
});

}  // namespace kelvaro
