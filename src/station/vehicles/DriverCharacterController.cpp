/*
 * Takes a driver figure from idling to sitting in a vehicle. Start launches IdleLoop, which picks
 * a new idle animation every few seconds while the state is Idle. EnterVehicle ends that loop and
 * chains two tweens on characterContainer: RunTo brings it to enterPosition, then the callback
 * hops it to inVehiclePosition, notifies the vehicle and sets InVehicle. Both tweens use
 * _currentTween in turn, so one handle is enough to stop whichever is running.
 */
#include "station/vehicles/DriverCharacterController.h"

#include "core/utils/AnimationUtils.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/characters/CharacterSkinUtils.h"
#include "station/vehicles/HouseVehicleController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"DriverCharacterController"};
constexpr float IDLE_WAIT_MIN = 8.0f;
constexpr float IDLE_WAIT_MAX = 14.0f;
constexpr float RUN_VARIANCE = 0.2f;

}  // namespace

ENGINE_REGISTER_COMPONENT(DriverCharacterController, [](auto& type) {
    type.Field("skeletonAnimation", &DriverCharacterController::skeletonAnimation)
        .Field("characterContainer", &DriverCharacterController::characterContainer)
        .Field("enterPosition", &DriverCharacterController::enterPosition)
        .Field("inVehiclePosition", &DriverCharacterController::inVehiclePosition)
        .Field("baseSkinId", &DriverCharacterController::baseSkinId);
});

engine::SkeletonAnimation* DriverCharacterController::Figure() {
    engine::SkeletonAnimation* figure = skeletonAnimation.Get();
    if (!figure) {
        LOG("Figure").Error("{0} has no skeletonAnimation", gameObject()->Path());
        return nullptr;
    }
    // A figure that can't be initialized counts as missing, so callers need one null check before
    // they touch its tracks or skeleton.
    return figure->Initialize() ? figure : nullptr;
}

void DriverCharacterController::Start() {
    _state = State::Idle;
    engine::StartRoutine(this, IdleLoop());
}

engine::Routine DriverCharacterController::IdleLoop() {
    while (_state == State::Idle) {
        engine::SkeletonAnimation* figure = Figure();
        // This ends the idling for good; nothing but Start launches the loop.
        if (!figure) co_return;
        engine::AnimationState& tracks = *figure->animationState();
        // A draw of 0.5 is below 2/3 and scratches, 0.8 picks the nose. The animation plays once,
        // then the blink queued behind it loops until the wait of 8 to 14 seconds is over and the
        // next round replaces it.
        tracks.SetAnimation(SPINE_DEFAULT_TRACK, IdleAnimationFor(engine::Random::Value()), false);
        tracks.AddAnimation(SPINE_DEFAULT_TRACK, "stand-blink", true);
        co_await engine::WaitForSeconds(engine::Random::Range(IDLE_WAIT_MIN, IDLE_WAIT_MAX));
    }
}

void DriverCharacterController::SetSkin(const CharacterSkinData& data) {
    if (engine::SkeletonAnimation* figure = Figure()) CharacterSkinUtils::SetDriverSkin(*figure, data, baseSkinId);
}

void DriverCharacterController::EnterVehicle(HouseVehicleController* vehicle) {
    _state = State::EnteringVehicle;
    // The idle routine must end before "run" is set, or its next round would put an idle animation
    // over the running driver.
    engine::StopAllRoutines(this);
    // A run still under way would otherwise move the same container as the new one.
    _currentTween.Kill();
    _currentTween = {};
    if (engine::SkeletonAnimation* figure = Figure()) {
        figure->animationState()->SetAnimation(SPINE_DEFAULT_TRACK, "run", true);
    }
    // Held as a reference because the vehicle may be destroyed while the driver runs and hops; it
    // is looked up again only when he lands.
    engine::Ref<HouseVehicleController> target(vehicle);
    RunTo(enterPosition.Get(), [this, target] {
        engine::GameObject* inside = inVehiclePosition.Get();
        engine::GameObject* container = characterContainer.Get();
        if (!inside || !container) {
            LOG("EnterVehicle").Error("{0} has no inVehiclePosition or characterContainer", gameObject()->Path());
            return;
        }
        if (engine::SkeletonAnimation* figure = Figure()) {
            figure->animationState()->SetAnimation(SPINE_DEFAULT_TRACK, "hop-in", false);
        }
        // The landing point is read when the hop starts, after the run, and stays fixed for its
        // half second.
        _currentTween = engine::TweenPosition(container->transform(), inside->transform()->position(), HOP_IN_DURATION)
                            .WithEase(engine::Ease::Linear)
                            .WhenComplete([this, target] {
                                _currentTween = {};
                                if (HouseVehicleController* v = target.Get()) v->DriverEnters();
                                if (engine::SkeletonAnimation* figure = skeletonAnimation.Get()) {
                                    figure->gameObject()->SetActive(false);
                                }
                                _state = State::InVehicle;
                            });
    });
}

void DriverCharacterController::RunTo(engine::GameObject* position, std::function<void()> onReached) {
    engine::GameObject* container = characterContainer.Get();
    if (!position || !container) {
        LOG("RunTo").Error("{0} has no characterContainer or no position to run to", gameObject()->Path());
        return;
    }
    const engine::Vector3 target = position->transform()->position();
    const float x = container->transform()->position().x;
    // The figure is flipped only for a target to the right of it; one to the left or at the same x
    // leaves it unflipped.
    if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton()->SetFlipX(target.x > x);
    // Only the horizontal distance counts towards the time, although the tween moves the container
    // on every axis.
    const float duration = AnimationUtils::GetDuration(x, target.x, RUNNING_SPEED, RUN_VARIANCE);
    _currentTween = engine::TweenPosition(container->transform(), target, duration)
                        .WithEase(engine::Ease::Linear)
                        .WhenComplete([this, onReached = std::move(onReached)] {
                            // Cleared before onReached, because EnterVehicle's callback stores the
                            // hop tween in this same field; clearing afterwards would drop that
                            // handle.
                            _currentTween = {};
                            if (onReached) onReached();
                        });
}

}  // namespace kelvaro
