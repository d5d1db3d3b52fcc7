/*
 * NextState moves the index on, picks the animation at it and loops that on the figure's track.
 * The index moves before it is used, so from the default 0 the first call plays the second entry,
 * if there is one.
 */
#include "decorations/CycleThroughSpineAnimationsController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CycleThroughSpineAnimationsController"};

}  // namespace

void CycleThroughSpineAnimationsController::NextState() {
    // An empty list must leave here, as the count is the divisor below.
    if (animationIds.empty()) {
        LOG("NextState").Warning("{0} has no animationIds", gameObject()->Path());
        return;
    }
    const int count = static_cast<int>(animationIds.size());
    // The index can come from the scene, so any value is brought into range: with three entries 2
    // gives 0, and -5 gives -4 % 3 = -1, then 2.
    _currentIndex = ((_currentIndex + 1) % count + count) % count;
    const std::string& animation = animationIds[static_cast<std::size_t>(_currentIndex)];
    LOG("NextState").Info("Setting state {0}", animation);
    engine::SkeletonAnimation* figure =
        skeletonAnimation ? skeletonAnimation.Get() : GetComponent<engine::SkeletonAnimation>();
    if (engine::AnimationState* state = figure ? figure->animationState() : nullptr) {
        state->SetAnimation(SPINE_DEFAULT_TRACK, animation, true);
    }
}

ENGINE_REGISTER_COMPONENT(CycleThroughSpineAnimationsController, [](auto& type) {
    type.Field("skeletonAnimation", &CycleThroughSpineAnimationsController::skeletonAnimation)
        .Field("animationIds", &CycleThroughSpineAnimationsController::animationIds)
        .Field("_currentIndex", &CycleThroughSpineAnimationsController::_currentIndex)
        .Method("NextState", &CycleThroughSpineAnimationsController::NextState);
});

}  // namespace kelvaro
