/*
 * Polls its own copy of the tween handle until the tween is inactive or complete.
 */
#include "platform/tween/WaitForCompletion.h"

namespace engine {

RoutineWait WaitForCompletion(const TweenHandle& tween) {
    const Tween awaited(tween);
    return WaitUntil([awaited] { return !awaited.IsActive() || awaited.IsComplete(); });
}

}  // namespace engine
