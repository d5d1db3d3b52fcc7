/*
 * Turns a requested speed into everything that has to change with it: wheel motors, camera offset,
 * wave bobbing, sounds and alarm light. Touch and release both end in SetSpeed, which replaces the
 * running tweens, so a new request can arrive in the middle of a change. Arrival only stops the
 * water particles, and the driver's skin is set separately; neither touches the speed.
 */
#include "mission/vehicles/MissionBoatController.h"

#include "audio/AudioId.h"
#include "decorations/WaveMover.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/CharacterSkinUtils.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionBoatController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(MissionBoatController, [](auto& type) {
    type.Field("slowSpeed", &MissionBoatController::slowSpeed)
        .Field("fastSpeed", &MissionBoatController::fastSpeed)
        .Field("cameraOffsetSlow", &MissionBoatController::cameraOffsetSlow)
        .Field("cameraOffsetFast", &MissionBoatController::cameraOffsetFast)
        .Field("cameraOffsetZero", &MissionBoatController::cameraOffsetZero)
        .Field("wheelJoints", &MissionBoatController::wheelJoints)
        .Field("objectFollower", &MissionBoatController::objectFollower)
        .Field("waveMover", &MissionBoatController::waveMover)
        .Field("waterParticles", &MissionBoatController::waterParticles)
        .Field("driverSkeletonAnimation", &MissionBoatController::driverSkeletonAnimation)
        .Field("alarmLightSkeletonAnimation", &MissionBoatController::alarmLightSkeletonAnimation)
        .Field("baseSkinId", &MissionBoatController::baseSkinId)
        .Field("touchTrigger", &MissionBoatController::touchTrigger)
        .Method("OnTouch", &MissionBoatController::OnTouch)
        .Method("OnTouchReleased", &MissionBoatController::OnTouchReleased)
        .Method("SetSpeed", &MissionBoatController::SetSpeed)
        .Method("OnArrivedAtMissionLocation", &MissionBoatController::OnArrivedAtMissionLocation);
});

void MissionBoatController::Awake() {
    // Sets the slow offset directly, without a tween, so the camera starts in place. The wheels
    // are not driven until SetSpeed is called.
    VehicleMotor::SetCameraOffsetX(objectFollower.Get(), cameraOffsetSlow);
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(true);
    // Disabled before it starts, the bobbing waits for the first stop.
    if (WaveMover* waves = waveMover.Get()) waves->SetEnabled(false);
}

// Zero and None both give 0, so a request for either brings the motors to rest.
float MissionBoatController::GetSpeedValue(Speed speed) const {
    switch (speed) {
        case Speed::Fast: return fastSpeed;
        case Speed::Slow: return slowSpeed;
        default: return 0.0f;
    }
}

// Here None falls in with Slow, unlike in GetSpeedValue: it gives speed 0 but the slow camera
// offset. Only Zero selects cameraOffsetZero.
float MissionBoatController::GetCameraOffsetX(Speed speed) const {
    switch (speed) {
        case Speed::Fast: return cameraOffsetFast;
        case Speed::Zero: return cameraOffsetZero;
        default: return cameraOffsetSlow;
    }
}

// Both tweens are killed before new ones start; otherwise an old one would go on pulling towards
// its own target. Pressing and letting go quickly therefore changes direction from wherever the
// speed has got to.
void MissionBoatController::SetSpeed(Speed speed) {
    _speedTween.Kill();
    // A stop takes a time worked out from the current wheel speed relative to fastSpeed, while
    // other changes take the fixed duration. The current speed has to be read before the new tween
    // starts to alter it.
    const float duration = speed == Speed::Zero
                               ? VehicleMotor::StopDuration(fastSpeed, VehicleMotor::CurrentSpeed(wheelJoints))
                               : CHANGE_SPEED_DURATION;
    _speedTween = VehicleMotor::TweenSpeed(this, wheelJoints, GetSpeedValue(speed), duration);
    _cameraOffsetTween.Kill();
    _cameraOffsetTween = VehicleMotor::TweenCameraOffsetX(objectFollower.Get(), GetCameraOffsetX(speed),
                                                          CHANGE_CAMERA_OFFSET_DURATION, engine::Ease::Linear);
    // Bobbing runs only at Zero, so any other speed switches it off again.
    if (WaveMover* waves = waveMover.Get()) waves->SetEnabled(speed == Speed::Zero);
    const AudioId siren = VehicleMotor::BoatSiren();
    if (speed == Speed::Fast) {
        VehicleMotor::PlayLoop(siren);
        VehicleMotor::PlayLoop(AudioId::BoatDriveFast);
        PlayLight("on");
    } else {
        // Reached for Slow, Zero and None alike, so leaving Fast by any route ends the siren, the
        // engine loop and the light.
        VehicleMotor::StopLoop(siren);
        VehicleMotor::StopLoop(AudioId::BoatDriveFast);
        PlayLight("off");
    }
}

void MissionBoatController::PlayLight(const char* animation) {
    engine::SkeletonAnimation* light = alarmLightSkeletonAnimation.Get();
    // Both light animations use track 0, so "on" and "off" replace each other instead of playing
    // together.
    if (light && light->Initialize()) light->animationState()->SetAnimation(0, animation, true);
}

void MissionBoatController::OnArrivedAtMissionLocation() {
    for (const auto& ref : waterParticles) {
        if (engine::ParticleSystem* water = ref.Get()) water->Stop();
    }
}

void MissionBoatController::SetSkin(const CharacterSkinData& skinData) {
    engine::SkeletonAnimation* driver = driverSkeletonAnimation.Get();
    if (!driver) {
        LOG("SetSkin").Error("{0} has no driverSkeletonAnimation", gameObject()->Path());
        return;
    }
    // The driver must be set up here before the flip, which is applied only if a skeleton exists
    // by then.
    CharacterSkinUtils::SetDriverSkin(*driver, skinData, baseSkinId);
    if (driver->skeleton()) driver->skeleton()->SetFlipX(true);
}

}  // namespace kelvaro
