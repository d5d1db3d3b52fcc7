#pragma once
// TruckController: drives the police truck on a patrol: slowSpeed normally, fastSpeed (with the
// siren) while held, a hard stop at the mission; the camera looks ahead while it is slow.

#include <vector>

#include "mission/vehicles/MissionVehicleController.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ObjectFollower;
class TruckSpineController;

class TruckController : public MissionVehicleController {
public:
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 3.0f;
    static constexpr float CHANGE_SPEED_DURATION = VehicleMotor::CHANGE_SPEED_DURATION;

    float slowSpeed = 300.0f;
    float fastSpeed = 500.0f;
    float cameraOffsetSlow = -5.0f;
    float cameraOffsetZero = -8.0f;
    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    engine::Ref<ObjectFollower> objectFollower;
    engine::Ref<TruckSpineController> spineController;
    engine::Ref<engine::GameObject> touchTrigger;
    engine::Ref<engine::GameObject> truck;

    void Awake() override;

    void SetAcceptingTouchInput(bool accepting) override;
    void StopAtMission() override { SetSpeed(Speed::Zero); }
    void LeaveMission() override { SetSpeed(Speed::Normal); }
    void SetSpeed(Speed speed) override;

    void OnTouch() { SetSpeed(Speed::Fast); }
    void OnTouchReleased() { SetSpeed(Speed::Normal); }

    float GetSpeedValue(Speed speed) const;
    float GetCameraOffsetX(Speed speed) const;

private:
    engine::Tween _cameraOffsetTween;
    engine::Tween _speedTween;
};

}  // namespace kelvaro
