#pragma once
// Awaiting a tween inside a routine:
//
//   co_await WaitForCompletion(TweenLocalScale(transform(), 1.0f, 0.5f));
//
// The routine resumes in the first frame's Routines phase after the tween has completed, been
// killed or been dropped with its target (a tween kept after completion counts once it is at its
// end). The check runs before the frame's tweens, so a tween that ends in one frame resumes its
// routine in the next.

#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {

RoutineWait WaitForCompletion(const TweenHandle& tween);

}  // namespace engine
