/*
 * Moves `container` between a hiding place below the screen and its place at height zero, in one
 * coroutine that runs for as long as the container exists. Start launches Cycle, and each round of
 * Cycle awaits StayUp for the time he is visible. StayUp looks at `_entry` and `_stayLeft` once a
 * frame, so Tickle prolongs a visit just by replacing both from outside. StartAnimation drops the
 * running round and begins another without the opening pause.
 */
#include "ui/home/HomeRandomAnimation.h"

#include <functional>
#include <memory>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HomeRandomAnimation"};

}  // namespace

void HomeRandomAnimation::Start() {
    if (!container) {
        LOG.Warning("\"{0}\" has no container", gameObject()->name());
        return;
    }
    // Off screen by the full height plus the margin: a screen 1080 high gives y = -1080 - 200 =
    // -1280.
    startPos = {0.0f, -static_cast<float>(engine::Screen::height()) - HIDDEN_MARGIN, 0.0f};
    container->transform()->SetLocalPosition(startPos);
    engine::StartRoutine(this, Cycle(true));
}

void HomeRandomAnimation::StartAnimation() {
    if (!container) return;
    // Both have to go: a tween left over from the old round would keep moving the container
    // against the new one.
    engine::StopAllRoutines(this);
    engine::KillTweensOf(container->transform());
    engine::StartRoutine(this, Cycle(false));
}

// `waitFirst` decides only about the first round; `wait` is set to true after it, so later rounds
// always pause before he appears.
engine::Routine HomeRandomAnimation::Cycle(bool waitFirst) {
    bool wait = waitFirst;
    // A routine stopped in the middle of StayUp leaves this true, so every new cycle clears it.
    _up = false;
    while (container) {
        // A new column for each round, within the first quarter of the width from startPos.x: 0 to
        // 480 on a screen 1920 wide.
        const float x = engine::Random::Range(startPos.x, startPos.x + static_cast<float>(engine::Screen::width() / 4));
        targetPosStart = {x, startPos.y, 0.0f};
        targetPosEnd = {x, 0.0f, 0.0f};
        container->transform()->SetLocalPosition(targetPosStart);
        if (wait) {
            // The upper bound of the integer Range is exclusive, hence the + 1: the pause is a
            // whole number of seconds from 2 to 7.
            co_await engine::WaitForSeconds(
                static_cast<float>(engine::Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS + 1)));
        }
        wait = true;
        // The container can be destroyed during any wait, so it is tested after each one before
        // its transform is used again.
        if (!container) co_return;
        engine::Transform* holder = container->transform();
        // Anticipation: he peeks over the edge, sinks a little, then springs up past his place and settles.
        const engine::Vector3 peek{x, -PEEK_DEPTH, 0.0f};
        co_await engine::WaitForCompletion(
            engine::TweenLocalPosition(holder, peek, PEEK_DURATION).WithEase(engine::Ease::OutCubic));
        if (!container) co_return;
        // The crouch ends 60 below the peek, at -260 - 60 = -320, which gives the spring its
        // run-up.
        co_await engine::WaitForCompletion(
            engine::TweenLocalPosition(holder, {x, -PEEK_DEPTH - 60.0f, 0.0f}, CROUCH_DURATION)
                .WithEase(engine::Ease::InOutSine));
        if (!container) co_return;
        if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::Jump);
        co_await engine::WaitForCompletion(
            engine::TweenLocalPosition(holder, targetPosEnd, JUMP_DURATION).WithEase(engine::Ease::OutBack));
        if (!container) co_return;
        co_await StayUp();
        if (!container) co_return;
        // He leaves by the column he came up in; the next one is picked at the top of the loop,
        // when he is out of sight.
        co_await engine::WaitForCompletion(
            engine::TweenLocalPosition(container->transform(), targetPosStart, MOVE_DURATION).WithEase(engine::Ease::InCubic));
    }
}

// Ends when no one-shot animation is running and the minimum time has passed, whichever comes
// later. An animation of 1.2 seconds is followed by about 2.3 seconds of standing; one of 5
// seconds is played to its end.
engine::Routine HomeRandomAnimation::StayUp() {
    _up = true;
    _stayLeft = MIN_VISIBLE_SECONDS;
    _entry = PlayRandomAnimation();
    while (container) {
        const auto entry = _entry.lock();
        // A looping entry does not count as animating, or the rest loop would keep him up for
        // good. An expired entry counts as finished.
        const bool animating = entry && !entry->loop && !entry->IsComplete() && !entry->HasEnded();
        // The rest animation is started only when no loop is playing, otherwise it would begin
        // again on every frame.
        if (!animating) {
            if (_stayLeft <= 0.0f) break;
            // A short animation is over before his time is: he stands and breathes until then.
            if (!entry || !entry->loop) _entry = Play(REST_ANIMATION, true);
        }
        co_await engine::NextFrame();
        _stayLeft -= engine::Time::deltaTime();
    }
    _up = false;
}

// The time is set back to the full 3.5 seconds, not added to: with 1 second left it becomes 3.5,
// not 4.5.
void HomeRandomAnimation::Tickle() {
    if (!_up) return;
    _entry = Play(TICKLE_ANIMATION, false);
    _stayLeft = MIN_VISIBLE_SECONDS;
}

// Everything plays on track 0, so a new animation takes the place of the current one. Without a
// figure the result is empty, which StayUp treats as already over.
std::weak_ptr<engine::TrackEntry> HomeRandomAnimation::Play(const std::string& name, bool loop) {
    engine::AnimationState* state = cop ? cop->animationState() : nullptr;
    if (!state) return {};
    // Watched, not held: the figure owns its entries.
    return state->SetAnimation(0, name, loop);
}

std::weak_ptr<engine::TrackEntry> HomeRandomAnimation::PlayRandomAnimation() {
    if (animationNames.empty()) return {};
    const std::string& name = animationNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(animationNames.size())))];
    return Play(name, false);
}

ENGINE_REGISTER_COMPONENT(HomeRandomAnimation, [](auto& type) {
    type.Field("container", &HomeRandomAnimation::container)
        .Field("cop", &HomeRandomAnimation::cop)
        .Field("animationNames", &HomeRandomAnimation::animationNames)
        .Method("StartAnimation", &HomeRandomAnimation::StartAnimation)
        .Method("Tickle", &HomeRandomAnimation::Tickle);
});

}  // namespace kelvaro
