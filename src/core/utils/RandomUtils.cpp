#include "core/utils/RandomUtils.h"

#include "platform/base/Random.h"

namespace kelvaro::RandomUtils {

// The draw is 0 or 1, and 0 counts as true.
bool TrueOrFalse() { return engine::Random::Range(0, 2) == 0; }

}  // namespace kelvaro::RandomUtils
