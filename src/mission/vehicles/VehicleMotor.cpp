/*
 * Gives the vehicle controllers their work on wheel motors, camera offset and sound, and keeps no
 * state of its own. The wheels are taken to turn alike: the speed is read from one joint and
 * written to each live one. The tweens hold refs and test them at each step, so a joint or
 * follower may go away while they run. Sound calls do nothing while there is no audio service.
 */
#include "mission/vehicles/VehicleMotor.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioService.h"
#include "localization/Language.h"
#include "mission/vehicles/ObjectFollower.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro::VehicleMotor {

float StopDuration(float fastSpeed, float currentSpeed) {
    // Answers the standstill before the division below could divide by zero.
    if (currentSpeed == 0.0f || !std::isfinite(currentSpeed)) return 0.0f;
    const float ratio = fastSpeed / currentSpeed;
    // With fastSpeed 500, a stop from 250 takes 4 × 1.5 = 6 s; from 100 it would be 37.5 s and is
    // cut to 15. The square makes the direction of turning irrelevant.
    const float duration = ratio * ratio * CHANGE_SPEED_DURATION;
    // A tiny speed can push the square to infinity, which counts as the longest stop.
    return std::isfinite(duration) ? std::min(duration, MAX_STOP_DURATION) : MAX_STOP_DURATION;
}

float CurrentSpeed(const Joints& joints) {
    for (const auto& joint : joints) {
        if (const engine::WheelJoint2D* j = joint.Get()) return j->motor().motorSpeed;
    }
    return 0.0f;
}

void SetSpeed(const Joints& joints, float speed) {
    for (const auto& joint : joints) {
        engine::WheelJoint2D* j = joint.Get();
        if (!j) continue;
        // Takes the whole motor, changes its speed and sets it back, so its other settings
        // survive.
        engine::JointMotor2D motor = j->motor();
        motor.motorSpeed = speed;
        j->SetMotor(motor);
    }
}

engine::Tween TweenSpeed(engine::Object* owner, const Joints& joints, float target, float duration) {
    // StopDuration gives 0 from a standstill: the speed is then set at once and the caller gets an
    // empty handle.
    if (duration <= 0.0f) {
        SetSpeed(joints, target);
        return {};
    }
    // Both lambdas copy the list of refs, because the tween runs on after this call and must not
    // depend on the caller's vector.
    return engine::TweenFloat(
               owner, [joints] { return CurrentSpeed(joints); }, [joints](float v) { SetSpeed(joints, v); }, target,
               duration)
        .WithEase(engine::Ease::Linear);
}

engine::Tween TweenCameraOffsetX(ObjectFollower* follower, float target, float duration, engine::Ease ease) {
    if (!follower) return {};
    // The lambdas hold this ref and not the raw pointer, so they can tell when the follower is
    // gone.
    engine::Ref<ObjectFollower> ref(follower);
    return engine::TweenFloat(
               follower, [ref] { return ref ? ref->offset.x : 0.0f; },
               [ref](float x) {
                   if (ObjectFollower* f = ref.Get()) f->offset.x = x;
               },
               target, duration)
        .WithEase(ease);
}

void SetCameraOffsetX(ObjectFollower* follower, float x) {
    if (follower) follower->offset.x = x;
}

AudioId TruckSiren() {
    return AudioIdHelper::UseEuropeanSound(Language::GetCurrent()) ? AudioId::TruckAlarmEU : AudioId::TruckAlarm;
}

AudioId HelicopterSiren() {
    return AudioIdHelper::UseEuropeanSound(Language::GetCurrent()) ? AudioId::HelicopterAlarmEU
                                                                   : AudioId::HelicopterAlarm;
}

AudioId BoatSiren() {
    return AudioIdHelper::UseEuropeanSound(Language::GetCurrent()) ? AudioId::BoatAlarmEU : AudioId::BoatAlarm;
}

void PlayLoop(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayLoop(id);
}

void StopLoop(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->StopLoop(id);
}

void PlayEffect(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}

}  // namespace kelvaro::VehicleMotor
