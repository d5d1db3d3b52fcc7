/*
 * Turns a vehicle state into a skeleton animation through a fixed table indexed by the state's
 * number. SetState looks up the row and hands it to SetAnimation. Both animation calls go through
 * Figure, which supplies an initialised skeleton or null, so a missing skeleton is logged and
 * gives a null track entry.
 */
#include "station/vehicles/TruckSpineController.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"TruckSpineController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(TruckSpineController,
                          [](auto& type) { type.Field("skeletonAnimation", &TruckSpineController::skeletonAnimation); });

const TruckSpineController::StateAnimation* TruckSpineController::GetStateAnimation(State state) {
    // Rows stand in the order of State's values, because the lookup uses the number as the index:
    // HopIn is 6 and lands on "hop-in". A new state needs its row at the matching position.
    static constexpr std::array<StateAnimation, 13> TABLE = {{
        {"", false},               // None
        {"drive-driver", true},    // DriveWithWheels
        {"drive-regular", true},   // DriveNormal
        {"chase-fast", true},      // DriveFast
        {"chase-boost", true},     // DriveNitro
        {"stand-open", false},     // IdleOpen
        {"hop-in", false},         // HopIn
        {"hop-in-driver", false},  // HopInBig
        {"stand-driver", false},   // StopHard
        {"hop-off", false},        // HopOff
        {"hop-off-boss", false},   // HopOffBoss
        {"stand-driver", false},   // StandDriver
        {"wait-driver", false},    // WaitDriver
    }};
    const auto index = static_cast<std::int64_t>(state);
    // None is turned away together with negatives and numbers from 13 up; 12, WaitDriver, is the
    // last to get a row.
    if (index <= 0 || index >= static_cast<std::int64_t>(TABLE.size())) return nullptr;
    return &TABLE[static_cast<std::size_t>(index)];
}

engine::SkeletonAnimation* TruckSpineController::Figure() {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure) {
        LOG("Figure").Error("{0} has no skeletonAnimation", gameObject()->Path());
        return nullptr;
    }
    return figure->Initialize() ? figure : nullptr;
}

void TruckSpineController::SetState(State state) {
    // Recorded even when no row is found: after None, state() reports None while the track is left
    // as it was.
    _state = state;
    if (const StateAnimation* row = GetStateAnimation(state)) SetAnimation(row->animation, row->loop);
}

engine::TrackEntry* TruckSpineController::SetAnimation(std::string_view id, bool loop) {
    engine::SkeletonAnimation* figure = Figure();
    return figure ? figure->animationState()->SetAnimation(SPINE_DEFAULT_TRACK, id, loop).get() : nullptr;
}

engine::TrackEntry* TruckSpineController::AddAnimation(std::string_view id, bool loop, float delay) {
    engine::SkeletonAnimation* figure = Figure();
    return figure ? figure->animationState()->AddAnimation(SPINE_DEFAULT_TRACK, id, loop, delay).get() : nullptr;
}

void TruckSpineController::SetSkin(const CharacterSkinData& /*skinData*/) {
    if (engine::SkeletonAnimation* figure = skeletonAnimation.Get()) {
        // Uses the reference directly, since Figure calls Initialize() without the flag that asks
        // for a rebuild.
        figure->Initialize(true);
    } else {
        LOG("SetSkin").Error("{0} has no skeletonAnimation", gameObject()->Path());
    }
}

}  // namespace kelvaro
