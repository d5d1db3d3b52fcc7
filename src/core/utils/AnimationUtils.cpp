#include "core/utils/AnimationUtils.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro::AnimationUtils {

// The speed must be above zero, as it divides the distance. From 2 to 8 at speed 3 with variance
// 0.25, the base of 2 seconds becomes something between 1.5 and 2.5.
float GetDuration(float start, float end, float speed, float variance) {
    const float r = engine::Random::Range(1.0f - variance, 1.0f + variance);
    return std::fabs(end - start) / speed * r;
}

CharacterDirection GetDirection(float startPosition, float endPosition) {
    return startPosition > endPosition ? CharacterDirection::Left : CharacterDirection::Right;
}

float GetAnimationDuration(const engine::AnimationState* animationState, std::string_view animationId) {
    return animationState ? animationState->AnimationDuration(animationId) : 0.0f;
}

}  // namespace kelvaro::AnimationUtils
