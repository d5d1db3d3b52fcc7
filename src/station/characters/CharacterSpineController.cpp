/*
 * Translates a state into one animation on the default track, using a table of how each state
 * plays. SetState records the request, empties the track, starts the row's animation and, where
 * the row says so, passes the direction on to SetDirection. Panic after Panic takes a shorter path
 * that leaves the track running. The figure is initialised before its tracks or skeleton are
 * touched.
 */
#include "station/characters/CharacterSpineController.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterSpineController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(CharacterSpineController, [](auto& type) {
    type.Field("direction", &CharacterSpineController::direction)
        .Field("state", &CharacterSpineController::state)
        .Field("container", &CharacterSpineController::container)
        .Field("skeletonAnimation", &CharacterSpineController::skeletonAnimation);
});

// The enum's number is the row index, so the rows must stay in the order of State and a new state
// needs its row at the same place. Jump is 4, for example, and finds "jump-on": queued, played
// once, turning the figure.
const CharacterSpineController::StateAnimation* CharacterSpineController::GetStateAnimation(State state) {
    static constexpr std::array<StateAnimation, 22> TABLE = {{
        {"blink", true, true, false},           // None
        {"blink", true, true, false},           // Idle
        {"walk", true, true, true},             // Walk
        {"run", true, true, true},              // Run
        {"jump-on", true, false, true},         // Jump
        {"slide", true, true, false},           // Slide
        {"idle", true, true, false},            // IdleSpecial
        {"wave", true, true, false},            // Wave
        {"ask", true, true, false},             // Ask
        {"panic", true, true, true},            // Panic
        {"tickle", true, true, false},          // Tickle
        {"stand-mask", false, true, false},     // StandMask
        {"run-mask", false, true, true},        // RunMask
        {"mask-off", false, false, false},      // TakeMaskOff
        {"stand-mask-off", false, true, false}, // StandMaskOff
        {"mask-throw", false, false, false},    // ThrowMask
        {"climb", false, true, true},           // Climb
        {"shoot", false, true, true},           // ShootWater
        {"lure-level", false, true, false},     // LureLevel
        {"lure-up", false, true, true},         // LureUp
        {"cheer", false, true, false},          // Cheer
        {"shock", false, false, false},         // Shocked
    }};
    // Widened to a signed 64-bit value so that a negative state fails the range check instead of
    // wrapping into a huge index.
    const auto index = static_cast<std::int64_t>(state);
    if (index < 0 || index >= static_cast<std::int64_t>(TABLE.size())) return nullptr;
    return &TABLE[static_cast<std::size_t>(index)];
}

void CharacterSpineController::SetState(State newState, Direction newDirection) {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    // Read before state is overwritten below; otherwise the Panic check would compare the new
    // state with itself and hold on the first Panic too.
    const State previous = state;
    // Both fields are stored before the figure is checked, so they hold the last request even when
    // nothing could be played.
    direction = newDirection;
    state = newState;
    if (!figure) {
        LOG("SetState").Error("{0} has no skeletonAnimation",
                           gameObject() ? gameObject()->Path() : std::string("a figure"));
        return;
    }
    if (!figure->Initialize()) return;
    engine::AnimationState& tracks = *figure->animationState();
    if (newState == State::Panic && previous == State::Panic) {
        // Already panicking: keep running without a fresh start from the empty pose.
        tracks.AddAnimation(SPINE_DEFAULT_TRACK, "panic", true);
        SetDirection(newDirection);
        return;
    }
    // Removes the previous animation first. A queued row then follows the empty one, while an
    // unqueued row replaces it; a state without a row stops here with the track emptied.
    tracks.SetEmptyAnimation(SPINE_DEFAULT_TRACK, 0.0f);
    const StateAnimation* row = GetStateAnimation(newState);
    if (!row) return;
    if (row->queued) {
        tracks.AddAnimation(SPINE_DEFAULT_TRACK, row->animation, row->loop, 0.0f);
    } else {
        tracks.SetAnimation(SPINE_DEFAULT_TRACK, row->animation, row->loop);
    }
    // For rows without the flag the figure keeps its present facing, although the direction field
    // already holds the new value. Idle after a walk to the right thus stays mirrored.
    if (row->appliesDirection) SetDirection(newDirection);
}

void CharacterSpineController::SetDirection(Direction newDirection) {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure || !figure->Initialize()) return;
    figure->skeleton()->SetFlipX(newDirection == Direction::Right);
}

}  // namespace kelvaro
