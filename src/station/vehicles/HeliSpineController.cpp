/*
 * Turns a helicopter state into animations on the skeleton. SetState stores the state, looks up
 * its row in a fixed table and plays that row's animation, with a loop queued behind it where the
 * row names one.
 */
#include "station/vehicles/HeliSpineController.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HeliSpineController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(HeliSpineController,
                          [](auto& type) { type.Field("skeletonAnimation", &HeliSpineController::skeletonAnimation); });

const HeliSpineController::StateAnimation* HeliSpineController::GetStateAnimation(State state) {
    // Rows are found by the enum's number, so their order must follow State, and a new state needs
    // its row at the matching place. The table is static, which keeps the returned pointer valid
    // after the call.
    static constexpr std::array<StateAnimation, 8> TABLE = {{
        {"", false, ""},                   // None
        {"fly", true, ""},                 // Fly
        {"hop-in", false, ""},             // HopIn
        {"hop-in-pilot", false, ""},       // HopInPilot
        {"stand", false, ""},              // Stand
        {"stand-pilot", false, ""},        // StandPilot
        {"start", false, "fly"},           // Start
        {"landing", false, "stand-pilot"}, // Land
    }};
    const auto index = static_cast<std::int64_t>(state);
    if (index <= 0 || index >= static_cast<std::int64_t>(TABLE.size())) return nullptr;
    return &TABLE[static_cast<std::size_t>(index)];
}

void HeliSpineController::SetState(State state) {
    // Stored before the checks, so state() reports the new value even when nothing can be played.
    _state = state;
    const StateAnimation* row = GetStateAnimation(state);
    if (!row) return;
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure) {
        LOG("SetState").Error("{0} has no skeletonAnimation", gameObject()->Path());
        return;
    }
    if (!figure->Initialize()) return;
    engine::AnimationState& tracks = *figure->animationState();
    tracks.SetAnimation(SPINE_DEFAULT_TRACK, row->animation, row->loop);
    // Start plays "start" once and then loops "fly"; Land ends in a looping "stand-pilot".
    if (!row->then.empty()) tracks.AddAnimation(SPINE_DEFAULT_TRACK, row->then, true);
}

}  // namespace kelvaro
