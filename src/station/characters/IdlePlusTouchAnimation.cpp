/*
 * Alternates a looping idle with one-off animations on a single track. Update counts a timer down
 * and plays the next shuffled extra; a touch halts that countdown, plays a reaction and arms a
 * delayed call that resumes the idling. Both go through PlayOnce, whose returned length sets the
 * next timer or the delay. Awake must run first, since it fills the lists and opens input.
 */
#include "station/characters/IdlePlusTouchAnimation.h"

#include "audio/AudioService.h"
#include "core/utils/ListExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"IdlePlusTouchAnimation"};
constexpr int TRACK = 0;
// Seconds before the next extra whenever the touch list is set up: on Awake, and after the last
// reaction of a round, where it replaces the random pause.
constexpr float FIRST_IDLE_TIMER = 1.0f;

}  // namespace

ENGINE_REGISTER_RECORD(IdlePlusTouchAnimation::Animations,
                       [](auto& type) { type.Field("animations", &IdlePlusTouchAnimation::Animations::animations); });

ENGINE_REGISTER_COMPONENT(IdlePlusTouchAnimation, [](auto& type) {
    type.Field("idleAnimation", &IdlePlusTouchAnimation::idleAnimation)
        .Field("extraAnimations", &IdlePlusTouchAnimation::extraAnimations)
        .Field("triggerAnimation", &IdlePlusTouchAnimation::triggerAnimation)
        .Field("skeletonAnimation", &IdlePlusTouchAnimation::skeletonAnimation)
        .Field("timeMin", &IdlePlusTouchAnimation::timeMin)
        .Field("timeMax", &IdlePlusTouchAnimation::timeMax)
        .Method("OnCharacterTouched", &IdlePlusTouchAnimation::OnCharacterTouched);
});

void IdlePlusTouchAnimation::Awake() {
    _shuffledExtraAnimations = extraAnimations;
    ListExtensions::Shuffle(_shuffledExtraAnimations);
    SetupTouchList();
}

// Appends one random pick per non-empty group in shuffled order, so it is called while
// _triggerAnimationIds is empty. Groups of 3, 0 and 2 animations give two reactions.
void IdlePlusTouchAnimation::SetupTouchList() {
    std::vector<Animations> groups = triggerAnimation;
    ListExtensions::Shuffle(groups);
    for (const Animations& group : groups) {
        if (group.animations.empty()) continue;
        const int pick = engine::Random::Range(0, static_cast<int>(group.animations.size()));
        _triggerAnimationIds.push_back(group.animations[static_cast<std::size_t>(pick)]);
    }
    _acceptingInput = true;
    StartIdling(FIRST_IDLE_TIMER);
}

engine::SkeletonAnimation* IdlePlusTouchAnimation::Figure() {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure) {
        LOG("Figure").Error("{0} has no skeletonAnimation", gameObject()->Path());
        return nullptr;
    }
    return figure->Initialize() ? figure : nullptr;
}

void IdlePlusTouchAnimation::StartIdling(float timer) {
    if (engine::SkeletonAnimation* figure = Figure()) {
        figure->animationState()->SetAnimation(TRACK, idleAnimation.animationId, true);
    }
    _idleTimer = timer;
    _shouldIdle = true;
}

// Returns 0 when there is no usable figure; the sound plays even then.
float IdlePlusTouchAnimation::PlayOnce(const AnimationSoundPair& pair) {
    float length = 0.0f;
    if (engine::SkeletonAnimation* figure = Figure()) {
        engine::AnimationState& tracks = *figure->animationState();
        tracks.SetAnimation(TRACK, pair.animationId, false);
        tracks.AddAnimation(TRACK, idleAnimation.animationId, true);
        length = tracks.AnimationDuration(pair.animationId);
    }
    if (pair.soundId != AudioId::None) {
        if (AudioService* audio = AudioService::instance()) audio->PlayEffect(pair.soundId);
    }
    return length;
}

void IdlePlusTouchAnimation::Update() {
    if (!_shouldIdle) return;
    _idleTimer -= engine::Time::deltaTime();
    if (_idleTimer > 0.0f) return;
    const float pause = engine::Random::Range(timeMin, timeMax);
    if (extraAnimations.empty()) {
        _idleTimer = pause;
        return;
    }
    // A new round is shuffled without regard to the last one, so its first extra may equal the one
    // just played.
    if (_shuffledExtraAnimations.empty()) {
        _shuffledExtraAnimations = extraAnimations;
        ListExtensions::Shuffle(_shuffledExtraAnimations);
    }
    const AnimationSoundPair next = _shuffledExtraAnimations.front();
    _shuffledExtraAnimations.erase(_shuffledExtraAnimations.begin());
    // The pause starts after the animation: a 2.5 s extra with a pause of 8 s sets the timer to
    // 10.5 s.
    _idleTimer = PlayOnce(next) + pause;
}

void IdlePlusTouchAnimation::OnCharacterTouched() {
    if (!_acceptingInput) return;
    _acceptingInput = false;
    // With no reactions configured, the first touch leaves input closed and the idling
    // undisturbed.
    if (_triggerAnimationIds.empty()) return;
    const AnimationSoundPair reaction = _triggerAnimationIds.front();
    _triggerAnimationIds.erase(_triggerAnimationIds.begin());
    // Keeps Update from replacing the reaction with an extra.
    _shouldIdle = false;
    const float length = PlayOnce(reaction);
    _reacting = true;
    _reactionEnd = engine::InvokeDelayed(this, length, [this] { FinishReaction(); });
}

void IdlePlusTouchAnimation::FinishReaction() {
    _reacting = false;
    StartIdling(engine::Random::Range(timeMin, timeMax));
    if (_triggerAnimationIds.empty()) {
        SetupTouchList();
    } else {
        _acceptingInput = true;
    }
}

void IdlePlusTouchAnimation::OnEnable() {
    // Still reacting with no call pending means the delayed end was lost, so it is made up for
    // here; a pending call is left to finish by itself.
    if (_reacting && !_reactionEnd.IsPending()) FinishReaction();
}

}  // namespace kelvaro
