/*
 * Drives an endless run through a list of spots. Start checks the set-up and runs to spot 0; from
 * then on the end of one tween starts the next through RunTo, so the chain carries itself without
 * a per-frame update. The current index is stored before the tween starts, because the completion
 * callback works out the next spot from it.
 */
#include "station/characters/CharacterPanicAnimation.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterPanicAnimation"};
constexpr int TRACK = 0;
// The reciprocal of RUNNING_SPEED: 1 / 8 = 0.125. Durations are computed from this constant, so
// the two must change together.
constexpr float SECONDS_PER_UNIT = 0.125f;

}  // namespace

ENGINE_REGISTER_COMPONENT(CharacterPanicAnimation, [](auto& type) {
    type.Field("runningPositions", &CharacterPanicAnimation::runningPositions)
        .Field("characterContainer", &CharacterPanicAnimation::characterContainer)
        .Field("skeletonAnimation", &CharacterPanicAnimation::skeletonAnimation);
});

void CharacterPanicAnimation::Start() {
    if (runningPositions.empty() || !characterContainer) {
        LOG("Start").Error("{0} needs runningPositions and a characterContainer", gameObject()->Path());
        return;
    }
    RunTo(0);
}

void CharacterPanicAnimation::RunTo(int index) {
    _currentRunningPositionIndex = index;
    engine::GameObject* spot = runningPositions[static_cast<std::size_t>(index)].Get();
    engine::Transform* container = characterContainer ? characterContainer->transform() : nullptr;
    // Returning here starts no tween, so a missing spot ends the run for good instead of being
    // skipped.
    if (!spot || !container) {
        LOG("RunTo").Error("{0}: runningPositions[{1}] or characterContainer is missing", gameObject()->Path(), index);
        return;
    }
    const engine::Vector3 target = spot->transform()->position();
    const float x = container->position().x;
    // Only the horizontal distance sets the time: from x = 2 to x = 10 is 8 units, so 1 s, varied
    // to between 0.8 and 1.2 s.
    const float duration = std::fabs(target.x - x) * SECONDS_PER_UNIT * engine::Random::Range(0.8f, 1.2f);
    if (engine::SkeletonAnimation* figure = skeletonAnimation.Get(); figure && figure->Initialize()) {
        figure->animationState()->SetAnimation(TRACK, "panic", true);
        figure->skeleton()->SetFlipX(target.x >= x);
    }
    _currentTween = engine::TweenPosition(container, target, duration).WithEase(engine::Ease::Linear).WhenComplete([this] {
        const int next = _currentRunningPositionIndex + 1;
        RunTo(next >= static_cast<int>(runningPositions.size()) ? 0 : next);
    });
}

}  // namespace kelvaro
