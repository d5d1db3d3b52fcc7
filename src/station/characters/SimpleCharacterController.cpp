/*
 * Start loops the entry at animationIndex, and each StartNextAnimationLoop steps the index and
 * plays again through PlayCurrent, which checks both index and figure before it touches the track.
 */
#include "station/characters/SimpleCharacterController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SimpleCharacterController"};
constexpr int TRACK = 0;

}  // namespace

ENGINE_REGISTER_COMPONENT(SimpleCharacterController, [](auto& type) {
    type.Field("animationNames", &SimpleCharacterController::animationNames)
        .Field("animationIndex", &SimpleCharacterController::animationIndex)
        .Field("skeletonAnimation", &SimpleCharacterController::skeletonAnimation)
        .Method("StartNextAnimationLoop", &SimpleCharacterController::StartNextAnimationLoop);
});

void SimpleCharacterController::Start() { PlayCurrent(); }

void SimpleCharacterController::StartNextAnimationLoop() {
    ++animationIndex;
    PlayCurrent();
}

void SimpleCharacterController::PlayCurrent() {
    // The index is not clamped: with three names, a step from 2 to 3 returns here and the third
    // loop keeps running. An empty list also ends here.
    if (animationIndex < 0 || animationIndex >= static_cast<int>(animationNames.size())) return;
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure || !figure->Initialize()) {
        LOG("PlayCurrent").Error("{0}: skeletonAnimation is missing or cannot load", gameObject()->Path());
        return;
    }
    // AddAnimation queues behind what is on the track, so the old loop is cleared first.
    figure->animationState()->ClearTrack(TRACK);
    figure->animationState()->AddAnimation(TRACK, animationNames[static_cast<std::size_t>(animationIndex)], true);
}

}  // namespace kelvaro
