#pragma once
// Small calculations for moving figures: travel times with some variety, facing direction.

#include "core/ids/GameIdentifiers.h"

namespace kelvaro::AnimationUtils {

// Time to cover start → end at `speed`, times a random factor in [1 − variance, 1 + variance].
float GetDuration(float start, float end, float speed, float variance);

// Left when moving towards smaller x; equal positions face Right.
CharacterDirection GetDirection(float startPosition, float endPosition);

}  // namespace kelvaro::AnimationUtils
