#pragma once
// MissionHeliController: the police helicopter on a patrol. It flies along at speedSlow, at
// speedFast (nose down, with the siren) while held, and drifts towards the height of the finger
// within its movement limits, back to the middle when let go. At the mission it slows down,
// lands and settles on the mission position; leaving, it takes off again.

#include <cstdint>

#include "mission/vehicles/MissionVehicleController.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class HeliSpineController;
class ObjectFollower;
class TouchFollower;

class MissionHeliController : public MissionVehicleController {
public:
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 2.0f;
    static constexpr float CHANGE_SPEED_DURATION = 1.5f;
    static constexpr float STOP_FAST_DURATION = 1.0f;
    static constexpr float Y_MOVEMENT_SPEED = 1.0f;
    static constexpr float HOVER_DURATION = 1.5f;
    static constexpr float ROTATION_DURATION = 1.5f;
    static constexpr float FAST_TILT = -10.0f;
    static constexpr float LANDING_DURATION = 2.0f;

    enum class State : std::int32_t { None = 0, Flying = 1, MovingToMissionPosition = 2, Mission = 3, Celebrating = 4 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Flying, "Flying"},
                             {State::MovingToMissionPosition, "MovingToMissionPosition"},
                             {State::Mission, "Mission"}, {State::Celebrating, "Celebrating"})

    engine::Ref<HeliSpineController> spine;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> hooverContainer;
    engine::Ref<engine::GameObject> touchTrigger;
    engine::Ref<ObjectFollower> objectFollower;
    engine::Ref<engine::GameObject> movementLimitTop;
    engine::Ref<engine::GameObject> movementLimitBottom;
    engine::Ref<engine::GameObject> missionPosition;
    engine::Ref<TouchFollower> touchFollower;
    float speedSlow = -4.0f;
    float speedFast = -8.0f;
    float cameraOffsetSlow = -6.0f;
    float cameraOffsetFast = 0.0f;
    float hooverDistance = 2.0f;

    void Start() override;
    void Update() override;

    void SetAcceptingTouchInput(bool accepting) override;
    void StopAtMission() override { MoveToMissionPosition(); }
    void LeaveMission() override;
    void SetSpeed(Speed speed) override;
    void StartMission() {}

    void Fly();
    void OnTouch();
    void OnTouchRelease();
    void SetSkin(const CharacterSkinData& skinData);

    State state() const { return _state; }
    bool isMoving() const { return _isMoving; }
    float currentSpeed() const { return _currentSpeed; }
    // Where the helicopter drifts to: the finger's height, kept within the limits.
    float TargetHeight() const;

private:
    void FlySlow();
    void FlyFast();
    void RotateTo(float degrees, float duration);
    void TweenSpeedTo(float speed, float duration);
    void MoveToMissionPosition();

    State _state = State::None;
    engine::Tween _hoverSequence;
    engine::Tween _rotationTween;
    engine::Tween _speedTween;
    engine::Tween _cameraOffsetTween;
    engine::Tween _landingTween;
    float _currentSpeed = 0.0f;
    bool _isMoving = false;
};

}  // namespace kelvaro
