/*
 * Turns touches and mission events into one of three speeds and carries each change out in
 * SetSpeed. That method replaces two tweens, one on the wheel motors and one on the camera offset,
 * and switches the figure's state and the siren at once. OnTouch and OnTouchReleased are
 * registered by name, while StopAtMission and LeaveMission reach SetSpeed from code. Awake places
 * the camera without a tween and opens the touch input.
 */
#include "mission/vehicles/TruckController.h"

#include "audio/AudioId.h"
#include "mission/vehicles/ObjectFollower.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(TruckController, [](auto& type) {
    type.Base(engine::TypeTag<MissionVehicleController>{});
    type.Field("slowSpeed", &TruckController::slowSpeed)
        .Field("fastSpeed", &TruckController::fastSpeed)
        .Field("cameraOffsetSlow", &TruckController::cameraOffsetSlow)
        .Field("cameraOffsetZero", &TruckController::cameraOffsetZero)
        .Field("wheelJoints", &TruckController::wheelJoints)
        .Field("objectFollower", &TruckController::objectFollower)
        .Field("spineController", &TruckController::spineController)
        .Field("touchTrigger", &TruckController::touchTrigger)
        .Field("truck", &TruckController::truck)
        .Method("OnTouch", &TruckController::OnTouch)
        .Method("OnTouchReleased", &TruckController::OnTouchReleased);
});

void TruckController::Awake() {
    VehicleMotor::SetCameraOffsetX(objectFollower.Get(), cameraOffsetSlow);
    SetAcceptingTouchInput(true);
}

void TruckController::SetAcceptingTouchInput(bool accepting) {
    _acceptingTouchInput = accepting;
    // The flag is stored even without a trigger object, which is optional here.
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(accepting);
}

float TruckController::GetSpeedValue(Speed speed) const {
    switch (speed) {
        case Speed::Fast: return fastSpeed;
        case Speed::Normal: return slowSpeed;
        default: return 0.0f;
    }
}

float TruckController::GetCameraOffsetX(Speed speed) const {
    switch (speed) {
        // At full speed the look-ahead is gone: by default the offset runs from -5 to 0, and to -8
        // for a stop.
        case Speed::Fast: return 0.0f;
        case Speed::Zero: return cameraOffsetZero;
        default: return cameraOffsetSlow;
    }
}

void TruckController::SetSpeed(Speed speed) {
    // Killed before the new tween starts, or two tweens would write the same motors. The new one
    // sets out from the speed the wheels have now, so a change in the middle of a change does not
    // jump.
    _speedTween.Kill();
    // With the default speeds a stop from 500 takes 1.5 s, and one from 300 takes (500 / 300)² ×
    // 1.5, about 4.2 s. Other changes take the fixed 1.5 s.
    const float duration = speed == Speed::Zero
                               ? VehicleMotor::StopDuration(fastSpeed, VehicleMotor::CurrentSpeed(wheelJoints))
                               : CHANGE_SPEED_DURATION;
    _speedTween = VehicleMotor::TweenSpeed(this, wheelJoints, GetSpeedValue(speed), duration);
    _cameraOffsetTween.Kill();
    _cameraOffsetTween = VehicleMotor::TweenCameraOffsetX(objectFollower.Get(), GetCameraOffsetX(speed),
                                                          CHANGE_CAMERA_OFFSET_DURATION, engine::Ease::Linear);
    TruckSpineController* spine = spineController.Get();
    const AudioId siren = VehicleMotor::TruckSiren();
    if (speed == Speed::Fast) {
        if (spine) spine->SetState(TruckSpineController::State::DriveFast);
        VehicleMotor::PlayEffect(AudioId::TruckAccelerate);
        VehicleMotor::PlayLoop(siren);
    } else if (speed == Speed::Zero) {
        if (spine) spine->SetState(TruckSpineController::State::StopHard);
        VehicleMotor::StopLoop(siren);
    } else {
        if (spine) spine->SetState(TruckSpineController::State::DriveNormal);
        // Letting go of the truck comes through here, so this is what ends the siren that Fast
        // started.
        VehicleMotor::StopLoop(siren);
    }
}

}  // namespace kelvaro
