#pragma once
// Coin flips from the engine's global generator.

namespace kelvaro::RandomUtils {

bool TrueOrFalse();

}  // namespace kelvaro::RandomUtils
