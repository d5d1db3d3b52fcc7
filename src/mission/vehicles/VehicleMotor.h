#pragma once
// What the wheeled mission vehicles share: every wheel joint's motor turned to one speed (each
// motor keeps its maximum torque), the linear tween between speeds, the time a stop takes, the
// camera follower's look-ahead, and the siren of the current language.

#include <vector>

#include "audio/AudioId.h"
#include "platform/object/Ref.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/tween/Tween.h"

namespace engine {
class Object;
}

namespace kelvaro {

class ObjectFollower;

namespace VehicleMotor {

using Joints = std::vector<engine::Ref<engine::WheelJoint2D>>;

constexpr float CHANGE_SPEED_DURATION = 1.5f;
// A stop from a crawl would otherwise take minutes (and forever from a standstill).
constexpr float MAX_STOP_DURATION = 15.0f;

// How long a stop from `currentSpeed` takes: (fastSpeed / currentSpeed)² × 1.5 s, so a slow
// vehicle rolls out for longer; 0 s from a standstill, and never more than MAX_STOP_DURATION.
float StopDuration(float fastSpeed, float currentSpeed);

// The motor speed of the first live joint (degrees per second); 0 without one.
float CurrentSpeed(const Joints& joints);
void SetSpeed(const Joints& joints, float speed);
// A linear tween of every joint's motor from the first one's speed to `target`, owned by `owner`.
engine::Tween TweenSpeed(engine::Object* owner, const Joints& joints, float target, float duration);

// A tween of the follower's offset.x; an inactive handle without a follower.
engine::Tween TweenCameraOffsetX(ObjectFollower* follower, float target, float duration, engine::Ease ease);
void SetCameraOffsetX(ObjectFollower* follower, float x);

// The sirens of the current language: the European ones for the languages that use them.
AudioId TruckSiren();
AudioId HelicopterSiren();
AudioId BoatSiren();

void PlayLoop(AudioId id);
void StopLoop(AudioId id);
void PlayEffect(AudioId id);

}  // namespace VehicleMotor

}  // namespace kelvaro
