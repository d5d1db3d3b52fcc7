#pragma once
// How an officer of a patrol scene gets somewhere: shown, running (or carrying donuts) in a straight
// line at an even pace, blinking once there.

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace kelvaro {

class TruckSpineController;

// Moves the officer's object to `endX`, `endY` (its z kept) at `speed` world units a second, playing
// `animation` on the way; returns the time it takes.
float RunOfficerTo(engine::SkeletonAnimation& officer, float endX, float endY, float speed, const char* animation);

// The police car standing with its driver out: "stand-empty", or "stand-open" (its door open) for a
// car figure that has no empty look of its own.
void ShowCarWithoutDriver(TruckSpineController* car);

}  // namespace kelvaro
