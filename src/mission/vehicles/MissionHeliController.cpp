/*
 * Flies the helicopter by integrating _currentSpeed in Update, while tweens change that speed, the
 * tilt and the camera offset. _state decides whether touches count, and _isMoving decides whether
 * Update moves the container; the two are set separately. Stopping runs in sequence: brake with
 * Update still moving the body, then switch Update off and let a landing tween take the position
 * over, and finally enter Mission. FlySlow and FlyFast are the shared starting points for touch,
 * outside speed requests and leaving.
 */
#include "mission/vehicles/MissionHeliController.h"

#include <algorithm>

#include "audio/AudioId.h"
#include "decorations/TouchFollower.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/vehicles/HeliSpineController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionHeliController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(MissionHeliController, [](auto& type) {
    type.Base(engine::TypeTag<MissionVehicleController>{});
    type.Field("spine", &MissionHeliController::spine)
        .Field("container", &MissionHeliController::container)
        .Field("hooverContainer", &MissionHeliController::hooverContainer)
        .Field("touchTrigger", &MissionHeliController::touchTrigger)
        .Field("objectFollower", &MissionHeliController::objectFollower)
        .Field("movementLimitTop", &MissionHeliController::movementLimitTop)
        .Field("movementLimitBottom", &MissionHeliController::movementLimitBottom)
        .Field("missionPosition", &MissionHeliController::missionPosition)
        .Field("touchFollower", &MissionHeliController::touchFollower)
        .Field("speedSlow", &MissionHeliController::speedSlow)
        .Field("speedFast", &MissionHeliController::speedFast)
        .Field("cameraOffsetSlow", &MissionHeliController::cameraOffsetSlow)
        .Field("cameraOffsetFast", &MissionHeliController::cameraOffsetFast)
        .Field("hooverDistance", &MissionHeliController::hooverDistance)
        .Method("OnTouch", &MissionHeliController::OnTouch)
        .Method("OnTouchRelease", &MissionHeliController::OnTouchRelease)
        .Method("StartMission", &MissionHeliController::StartMission);
});

// Fly comes last because FlySlow plays the hover tween, which has to exist by then. A missing
// hooverContainer costs only the hovering, while without a container Update moves nothing.
void MissionHeliController::Start() {
    if (engine::GameObject* hover = hooverContainer.Get()) {
        // Yoyo swings between the starting height and the target for ever: with hooverDistance 2
        // the local y goes to 1 in 1.5 s and back in another 1.5 s.
        _hoverSequence = engine::TweenLocalPositionY(hover->transform(), hooverDistance * 0.5f, HOVER_DURATION)
                             .WithEase(engine::Ease::InOutSine)
                             .WithLoops(engine::ENDLESS_LOOPS, engine::LoopMode::Yoyo);
        _hoverSequence.Pause();
    } else {
        LOG("Start").Warning("{0} has no hooverContainer", gameObject()->Path());
    }
    if (!container) LOG("Start").Error("{0} has no container", gameObject()->Path());
    VehicleMotor::SetCameraOffsetX(objectFollower.Get(), cameraOffsetSlow);
    SetAcceptingTouchInput(true);
    Fly();
}

// Switches the trigger object along with the flag.
void MissionHeliController::SetAcceptingTouchInput(bool accepting) {
    _acceptingTouchInput = accepting;
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(accepting);
}

// Sets the state that makes OnTouch and OnTouchRelease respond.
void MissionHeliController::Fly() {
    _state = State::Flying;
    FlySlow();
    if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Fly);
}

void MissionHeliController::OnTouch() {
    if (_state == State::Flying) FlyFast();
}

void MissionHeliController::OnTouchRelease() {
    // A finger lifted after braking has begun is ignored; otherwise FlySlow would speed the
    // helicopter up again on its way to the mission.
    if (_state != State::Flying) return;
    FlySlow();
    TouchFollower* finger = touchFollower.Get();
    engine::GameObject* top = movementLimitTop.Get();
    engine::GameObject* bottom = movementLimitBottom.Get();
    if (finger && top && bottom) {
        // Puts the follower midway between the limits, so TargetHeight leads back to the middle:
        // limits at y 6 and 2 give 4.
        finger->position = (top->transform()->position().XY() + bottom->transform()->position().XY()) * 0.5f;
    }
}

void MissionHeliController::SetSpeed(Speed speed) {
    if (speed == Speed::Normal) {
        FlySlow();
    } else if (speed == Speed::Fast) {
        FlyFast();
    } else {
        // Any other value halts at once: Update returns early from then on, with no braking and no
        // landing.
        _state = State::None;
        _isMoving = false;
    }
}

// Goes through SetSpeed rather than Fly, so _state is left alone: after a landing it is still
// Mission, and touches do not accelerate the departure.
void MissionHeliController::LeaveMission() {
    if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Start);
    SetSpeed(Speed::Normal);
}

void MissionHeliController::SetSkin(const CharacterSkinData& skinData) {
    if (HeliSpineController* s = spine.Get()) s->SetSkin(skinData);
}

// Only one rotation may run at a time, so the previous one is killed first; a touch in the middle
// of a tilt turns back from the present angle.
void MissionHeliController::RotateTo(float degrees, float duration) {
    _rotationTween.Kill();
    if (engine::GameObject* body = container.Get()) {
        _rotationTween = engine::TweenRotation(body->transform(), degrees, duration).WithEase(engine::Ease::InOutQuad);
    }
}

// Starts from the current value, so an interrupted change continues without a jump. The old tween
// has to go first, since both would write _currentSpeed.
void MissionHeliController::TweenSpeedTo(float speed, float duration) {
    _speedTween.Kill();
    _speedTween = engine::TweenFloat(
                      this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, speed, duration)
                      .WithEase(engine::Ease::Linear);
}

// Also used to get under way, hence _isMoving and the hover tween are switched on here. FlyFast
// leaves the hover tween as it finds it.
void MissionHeliController::FlySlow() {
    _isMoving = true;
    _hoverSequence.Play();
    RotateTo(0.0f, ROTATION_DURATION);
    _cameraOffsetTween.Kill();
    _cameraOffsetTween = VehicleMotor::TweenCameraOffsetX(objectFollower.Get(), cameraOffsetSlow,
                                                          CHANGE_CAMERA_OFFSET_DURATION, engine::Ease::InOutQuad);
    TweenSpeedTo(speedSlow, CHANGE_SPEED_DURATION);
    VehicleMotor::StopLoop(AudioId::HelicopterAccelerate);
    VehicleMotor::StopLoop(VehicleMotor::HelicopterSiren());
}

void MissionHeliController::FlyFast() {
    _isMoving = true;
    RotateTo(FAST_TILT, ROTATION_DURATION);
    _cameraOffsetTween.Kill();
    _cameraOffsetTween = VehicleMotor::TweenCameraOffsetX(objectFollower.Get(), cameraOffsetFast,
                                                          CHANGE_CAMERA_OFFSET_DURATION, engine::Ease::InOutQuad);
    TweenSpeedTo(speedFast, CHANGE_SPEED_DURATION);
    VehicleMotor::PlayLoop(AudioId::HelicopterAccelerate);
    VehicleMotor::PlayLoop(VehicleMotor::HelicopterSiren());
}

float MissionHeliController::TargetHeight() const {
    const engine::GameObject* top = movementLimitTop.Get();
    const engine::GameObject* bottom = movementLimitBottom.Get();
    const engine::GameObject* body = container.Get();
    // Without a follower the target is the body's own height, which means no vertical drift unless
    // the limits below pull it in.
    float target = touchFollower ? touchFollower->position.y : (body ? body->transform()->position().y : 0.0f);
    if (top && bottom) {
        const float high = top->transform()->position().y;
        const float low = bottom->transform()->position().y;
        // std::clamp needs its lower bound first, so min and max keep this valid even if the two
        // limit objects are placed the other way round.
        target = std::clamp(target, std::min(low, high), std::max(low, high));
    }
    return target;
}

void MissionHeliController::Update() {
    if (!_isMoving) return;
    engine::GameObject* body = container.Get();
    if (!body) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector3 p = body->transform()->position();
    // Negative speeds fly towards -x: at -4 and a frame of 0.02 s the step is -0.08.
    p.x += dt * _currentSpeed;
    // The vertical step is a share of the remaining gap, so the approach slows as it nears the
    // target: a gap of 3 at 0.02 s moves 0.06.
    p.y += dt * Y_MOVEMENT_SPEED * (TargetHeight() - p.y);
    body->transform()->SetPosition(p);
}

// The state changes before the braking starts, so touches are ignored from here on. _isMoving
// stays true until land runs, and Update carries the body forward while the speed falls.
void MissionHeliController::MoveToMissionPosition() {
    _hoverSequence.Pause();
    _state = State::MovingToMissionPosition;
    // Braking time grows with the square of the speed ratio: from -4 with speedFast -8, r is 0.5
    // and the time 0.25 s, unless MAX_STOP_DURATION is lower. A speedFast of 0 gives 0 instead of
    // a division by zero.
    const float r = speedFast != 0.0f ? _currentSpeed / speedFast : 0.0f;
    const float duration = std::min(r * r, VehicleMotor::MAX_STOP_DURATION);
    RotateTo(0.0f, duration);
    VehicleMotor::StopLoop(AudioId::HelicopterAccelerate);
    _speedTween.Kill();
    auto land = [this] {
        // Update must stop first, or it would write the position in the same frames as the landing
        // tween.
        _isMoving = false;
        if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Land);
        engine::GameObject* body = container.Get();
        engine::GameObject* target = missionPosition.Get();
        if (!body || !target) {
            LOG("MoveToMissionPosition").Error("{0} has no container or missionPosition", gameObject()->Path());
            // With nothing to land on, the state still reaches Mission, so code waiting for it is
            // not held up.
            _state = State::Mission;
            return;
        }
        _landingTween = engine::TweenPosition(body->transform(), target->transform()->position(), LANDING_DURATION)
                            .WithEase(engine::Ease::InOutQuad)
                            .WhenComplete([this] { _state = State::Mission; });
    };
    // At a standstill there is nothing to brake, so the landing starts directly.
    if (duration <= 0.0f) {
        _currentSpeed = 0.0f;
        land();
        return;
    }
    // The landing hangs on this tween's completion: killing _speedTween before it ends would leave
    // the state at MovingToMissionPosition.
    _speedTween = engine::TweenFloat(
                      this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, 0.0f, duration)
                      .WithEase(engine::Ease::Linear)
                      .WhenComplete(land);
}

}  // namespace kelvaro
