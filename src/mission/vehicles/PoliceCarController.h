#pragma once
// PoliceCarController: drives the patrol's police car from its speed table: each speed (normal,
// fast while held, a stop at the mission, nitro) names the wheels' motor speed, the camera's
// look-ahead, the siren, the figure's animation and a sound. The speeds change smoothly: the
// motors in 1.5 s (a stop takes longer the slower the car already is), the camera in 3 s.

#include <vector>

#include "audio/AudioId.h"
#include "mission/vehicles/MissionVehicleController.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"
#include "station/vehicles/TruckSpineController.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ObjectFollower;

class PoliceCarController : public MissionVehicleController {
public:
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 3.0f;
    static constexpr float CHANGE_SPEED_DURATION = VehicleMotor::CHANGE_SPEED_DURATION;

    struct SpeedData {
        Speed speedId = Speed::None;
        float motorSpeed = 0.0f;
        float cameraOffset = 0.0f;
        bool alarmActive = false;
        TruckSpineController::State animationState = TruckSpineController::State::None;
        AudioId sound = AudioId::None;
    };

    // Of the speeds and offsets only fastSpeed is read (for the time a stop takes); the table
    // says the rest.
    float slowSpeed = 300.0f;
    float fastSpeed = 500.0f;
    float cameraOffsetFast = 0.0f;
    float cameraOffsetSlow = -5.0f;
    float cameraOffsetZero = -8.0f;
    // Empty in a car template: the wheel joints of the car's VehicleData.
    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    // The camera's follower; a car template has none (the scene's controller does).
    engine::Ref<ObjectFollower> objectFollower;
    engine::Ref<TruckSpineController> spineController;
    engine::Ref<engine::GameObject> touchTrigger;
    std::vector<SpeedData> speedData;

    // Starts at Normal and takes touches.
    void Awake() override;
    // A switched-off controller leaves the wheels alone (another controller took the car over).
    void OnDisable() override;

    bool acceptingTouchInput() const override { return _acceptingTouchInput; }
    void SetAcceptingTouchInput(bool accepting) override;
    void StopAtMission() override { SetSpeed(Speed::Zero); }
    void LeaveMission() override { SetSpeed(Speed::Normal); }
    // Without exactly one row for the speed: an error line, and the car keeps its speed. With no
    // table at all (a scene's controller waiting for its car) the speed is only remembered.
    void SetSpeed(Speed speedId) override;

    void OnTouch() { SetSpeed(Speed::Fast); }
    void OnTouchReleased() { SetSpeed(Speed::Normal); }

    // Takes over the tuned table, speeds and touch area of a car's own controller.
    void AdoptTuning(const PoliceCarController& car);
    // The speed last set (None before the first).
    Speed currentSpeed() const { return _currentSpeed; }
    // The row of a speed when the table holds exactly one.
    const SpeedData* FindSpeedData(Speed speedId) const;

private:
    Speed _currentSpeed = Speed::None;
    engine::Tween _cameraOffsetTween;
    engine::Tween _speedTween;
};

}  // namespace kelvaro
