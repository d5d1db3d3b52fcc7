/*
 * Turns a speed id into motor, camera, figure and sound changes by looking up one row of
 * speedData. Touches, mission stops and nitro all arrive at SetSpeed, which replaces the running
 * tweens, so the latest accepted request wins. While the table is empty a speed is only stored,
 * and the connector asks for it again once AdoptTuning has filled the table.
 */
#include "mission/vehicles/PoliceCarController.h"

#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"PoliceCarController"};

}  // namespace

ENGINE_REGISTER_RECORD(PoliceCarController::SpeedData, [](auto& type) {
    type.Field("speedId", &PoliceCarController::SpeedData::speedId)
        .Field("motorSpeed", &PoliceCarController::SpeedData::motorSpeed)
        .Field("cameraOffset", &PoliceCarController::SpeedData::cameraOffset)
        .Field("alarmActive", &PoliceCarController::SpeedData::alarmActive)
        .Field("animationState", &PoliceCarController::SpeedData::animationState)
        .Field("sound", &PoliceCarController::SpeedData::sound);
});

ENGINE_REGISTER_COMPONENT(PoliceCarController, [](auto& type) {
    type.Base(engine::TypeTag<MissionVehicleController>{});
    type.Field("slowSpeed", &PoliceCarController::slowSpeed)
        .Field("fastSpeed", &PoliceCarController::fastSpeed)
        .Field("cameraOffsetFast", &PoliceCarController::cameraOffsetFast)
        .Field("cameraOffsetSlow", &PoliceCarController::cameraOffsetSlow)
        .Field("cameraOffsetZero", &PoliceCarController::cameraOffsetZero)
        .Field("wheelJoints", &PoliceCarController::wheelJoints)
        .Field("objectFollower", &PoliceCarController::objectFollower)
        .Field("spineController", &PoliceCarController::spineController)
        .Field("touchTrigger", &PoliceCarController::touchTrigger)
        .Field("speedData", &PoliceCarController::speedData)
        .Method("OnTouch", &PoliceCarController::OnTouch)
        .Method("OnTouchReleased", &PoliceCarController::OnTouchReleased);
});

void PoliceCarController::Awake() {
    // Joints set beforehand are kept. They must be in place before SetSpeed below, which hands
    // them to the speed tween.
    if (wheelJoints.empty()) {
        if (VehicleData* data = GetComponent<VehicleData>()) wheelJoints = data->WheelJoints();
    }
    SetSpeed(Speed::Normal);
    SetAcceptingTouchInput(true);
}

void PoliceCarController::OnDisable() {
    // Both tweens act on objects outside this component, the wheels and the camera's follower;
    // left running, they would work against the controller that takes over.
    _speedTween.Kill();
    _cameraOffsetTween.Kill();
}

void PoliceCarController::SetAcceptingTouchInput(bool accepting) {
    _acceptingTouchInput = accepting;
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(accepting);
}

// Reads the whole table instead of stopping at the first hit, so that duplicates are noticed: two
// rows for Fast give null, just as no row does. The result points into speedData and holds only
// until that table is changed.
const PoliceCarController::SpeedData* PoliceCarController::FindSpeedData(Speed speedId) const {
    const SpeedData* match = nullptr;
    int matches = 0;
    for (const SpeedData& row : speedData) {
        if (row.speedId != speedId) continue;
        match = &row;
        ++matches;
    }
    return matches == 1 ? match : nullptr;
}

void PoliceCarController::SetSpeed(Speed speedId) {
    if (speedData.empty()) {
        // The scene's controller before its car is connected: the car's table comes with the car,
        // and the connector drives it at the speed asked for here.
        _currentSpeed = speedId;
        return;
    }
    const SpeedData* row = FindSpeedData(speedId);
    if (!row) {
        LOG.Error("Failed to find unique matching data for speedId={0}", speedId);
        return;
    }
    // Stored only once a row is found, so a failed lookup leaves the current speed, the tweens and
    // the sounds as they were.
    _currentSpeed = speedId;
    _speedTween.Kill();
    // A stop gets its duration from fastSpeed and the wheels' speed at this moment, read after the
    // old tween was ended; the other speeds take a fixed time.
    const float duration = speedId == Speed::Zero
                               ? VehicleMotor::StopDuration(fastSpeed, VehicleMotor::CurrentSpeed(wheelJoints))
                               : CHANGE_SPEED_DURATION;
    _speedTween = VehicleMotor::TweenSpeed(this, wheelJoints, row->motorSpeed, duration);

    _cameraOffsetTween.Kill();
    _cameraOffsetTween = VehicleMotor::TweenCameraOffsetX(objectFollower.Get(), row->cameraOffset,
                                                          CHANGE_CAMERA_OFFSET_DURATION, engine::Ease::Linear);

    if (TruckSpineController* spine = spineController.Get()) spine->SetState(row->animationState);

    const AudioId siren = VehicleMotor::TruckSiren();
    // Loops outlive the call that started them, so a row without the alarm has to end the siren of
    // an earlier row.
    if (row->alarmActive) {
        VehicleMotor::PlayLoop(siren);
    } else {
        VehicleMotor::StopLoop(siren);
    }
    if (row->sound != AudioId::None) VehicleMotor::PlayEffect(row->sound);
    // The driving loop depends on the speed id, not on motorSpeed: a Normal row with a motor speed
    // of 0 would still play it.
    if (speedId == Speed::Zero || speedId == Speed::None) {
        VehicleMotor::StopLoop(AudioId::TruckDriving);
    } else {
        VehicleMotor::PlayLoop(AudioId::TruckDriving);
    }
}

// Leaves the joints and the figure to the connector, and keeps this controller's own camera
// follower and current speed, which the connector then applies with the new table.
void PoliceCarController::AdoptTuning(const PoliceCarController& car) {
    slowSpeed = car.slowSpeed;
    fastSpeed = car.fastSpeed;
    cameraOffsetFast = car.cameraOffsetFast;
    cameraOffsetSlow = car.cameraOffsetSlow;
    cameraOffsetZero = car.cameraOffsetZero;
    speedData = car.speedData;
    // A car without a touch area must not clear the one this controller already has.
    if (car.touchTrigger) touchTrigger = car.touchTrigger;
}

}  // namespace kelvaro
