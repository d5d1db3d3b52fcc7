#pragma once
// Small calculations for moving figures: travel times with some variety, facing direction,
// animation lengths.

#include <string_view>

#include "core/ids/GameIdentifiers.h"

namespace engine {
class AnimationState;
}

namespace kelvaro::AnimationUtils {

// Time to cover start → end at `speed`, times a random factor in [1 − variance, 1 + variance].
float GetDuration(float start, float end, float speed, float variance);

// Left when moving towards smaller x; equal positions face Right.
CharacterDirection GetDirection(float startPosition, float endPosition);

// Length in seconds of the named animation of the figure's data; 0 for an unknown name or no state.
float GetAnimationDuration(const engine::AnimationState* animationState, std::string_view animationId);
inline float GetAnimationDuration(const engine::AnimationState& animationState, std::string_view animationId) {
    return GetAnimationDuration(&animationState, animationId);
}

}  // namespace kelvaro::AnimationUtils
