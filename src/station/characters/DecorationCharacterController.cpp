/*
 * Plays looping idles on one track and breaks them with a one-off reaction when touched. Start
 * fills the bags and queues the first idle; OnTouch clears the track, queues a reaction and then
 * another idle behind it. The audio variant replaces only the reaction step, so the surrounding
 * order is shared.
 */
#include "station/characters/DecorationCharacterController.h"

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"DecorationCharacterController"};
constexpr int TRACK = 0;

}  // namespace

ENGINE_REGISTER_COMPONENT(DecorationCharacterController, [](auto& type) {
    type.Field("idleAnimationNames", &DecorationCharacterController::idleAnimationNames)
        .Field("touchAnimationNames", &DecorationCharacterController::touchAnimationNames)
        .Field("skeletonAnimation", &DecorationCharacterController::skeletonAnimation)
        .Method("OnTouch", &DecorationCharacterController::OnTouch);
});

ENGINE_REGISTER_COMPONENT(DecorationCharacterControllerWithAudio, [](auto& type) {
    // Naming the base brings in its registered fields and OnTouch, so only the pairs are added
    // here.
    type.Base(engine::TypeTag<DecorationCharacterController>{})
        .Field("touchAnimationSoundPairs", &DecorationCharacterControllerWithAudio::touchAnimationSoundPairs);
});

engine::AnimationState* DecorationCharacterController::Tracks() {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure || !figure->Initialize()) {
        LOG("Tracks").Error("{0}: skeletonAnimation is missing or cannot load", gameObject()->Path());
        return nullptr;
    }
    return figure->animationState();
}

void DecorationCharacterController::Start() {
    // The bags are built from the lists here, so the scene must have filled the lists before
    // Start.
    _idleBag = RandomList<std::string>(idleAnimationNames);
    _touchBag = RandomList<std::string>(touchAnimationNames);
    // The random delay of up to 0.5 s keeps figures that start together from moving in step.
    if (engine::AnimationState* tracks = Tracks()) QueueIdle(*tracks, engine::Random::Range(0.0f, IDLE_DELAY_MAX));
}

void DecorationCharacterController::QueueIdle(engine::AnimationState& tracks, float delay) {
    if (_idleBag.empty()) return;
    tracks.AddAnimation(TRACK, _idleBag.GetNextRandom(), true, delay);
}

void DecorationCharacterController::QueueTouchAnimation(engine::AnimationState& tracks) {
    if (_touchBag.empty()) return;
    tracks.AddAnimation(TRACK, _touchBag.GetNextRandom(), false);
}

void DecorationCharacterController::OnTouch() {
    engine::AnimationState* tracks = Tracks();
    if (!tracks) return;
    // The idle loops, so a reaction merely queued behind it would not come promptly; the track is
    // cleared first.
    tracks->ClearTrack(TRACK);
    QueueTouchAnimation(*tracks);
    // Queued after the reaction, which plays once, so the figure returns to idling. With no
    // reaction available, the touch just starts a newly drawn idle.
    QueueIdle(*tracks, 0.0f);
}

void DecorationCharacterControllerWithAudio::QueueTouchAnimation(engine::AnimationState& tracks) {
    // Filled on the first touch, because the inherited Start fills only the two name bags. The
    // flag, rather than an empty bag, marks this as done, so an empty list is not read again.
    if (!_bagFilled) {
        _touchPairBag = RandomList<AnimationWithSound::AnimationSoundPair>(touchAnimationSoundPairs);
        _bagFilled = true;
    }
    if (_touchPairBag.empty()) return;
    const AnimationWithSound::AnimationSoundPair pair = _touchPairBag.GetNextRandom();
    tracks.AddAnimation(TRACK, pair.animationId, false);
    // A pair without a sound still plays its animation, and without an audio service the reaction
    // is silent.
    if (pair.soundId != AudioId::None) {
        if (AudioService* audio = AudioService::instance()) audio->PlayEffect(pair.soundId);
    }
}

}  // namespace kelvaro
