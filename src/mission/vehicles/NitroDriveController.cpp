/*
 * Runs a charge between 0 and 1 that a collected pick-up fills and a held touch burns. A touch
 * sets the boosting flag and picks a speed at that moment; Update then moves the charge frame by
 * frame and changes the speed when it fills up or runs out. A pick-up passes through
 * HandleNitroCollected, the fly-up sequence and FinishFlyUp, which starts the recharge and
 * schedules the pick-up's return.
 */
#include "mission/vehicles/NitroDriveController.h"

#include "audio/AudioId.h"
#include "mission/vehicles/Nitro.h"
#include "mission/vehicles/NitroGaugeView.h"
#include "mission/vehicles/PoliceCarController.h"
#include "mission/vehicles/VehicleMotor.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"NitroDriveController"};
using Speed = MissionVehicleController::Speed;

}  // namespace

ENGINE_REGISTER_COMPONENT(NitroDriveController, [](auto& type) {
    type.Field("boostDuration", &NitroDriveController::boostDuration)
        .Field("rechargeDuration", &NitroDriveController::rechargeDuration)
        .Field("nitroGaugeView", &NitroDriveController::nitroGaugeView)
        .Field("controller", &NitroDriveController::controller)
        .Field("nitroFlyUpTarget", &NitroDriveController::nitroFlyUpTarget)
        .Field("collectNitroHighlightPrefab", &NitroDriveController::collectNitroHighlightPrefab)
        .Method("OnTouch", &NitroDriveController::OnTouch)
        .Method("OnTouchReleased", &NitroDriveController::OnTouchReleased);
});

void NitroDriveController::DriveAt(int speed) {
    PoliceCarController* car = controller.Get();
    if (!car) {
        LOG("DriveAt").Error("{0} has no controller", gameObject()->Path());
        return;
    }
    // A refused speed is dropped, not queued; the charge and the boosting flag of the caller
    // change all the same.
    if (car->acceptingTouchInput()) car->SetSpeed(static_cast<Speed>(speed));
}

void NitroDriveController::OnTouch() {
    _isBoosting = true;
    // A partly filled gauge is enough for Nitro: a charge of 0.2 still starts it.
    if (_chargeLevel > 0.0f) {
        if (NitroGaugeView* gauge = nitroGaugeView.Get()) gauge->ActivateBoost();
        DriveAt(static_cast<int>(Speed::Nitro));
    } else {
        DriveAt(static_cast<int>(Speed::Fast));
    }
}

void NitroDriveController::OnTouchReleased() {
    // Cleared even when the car refuses touches, so that Update stops burning charge.
    _isBoosting = false;
    PoliceCarController* car = controller.Get();
    if (car && car->acceptingTouchInput()) car->OnTouchReleased();
    if (NitroGaugeView* gauge = nitroGaugeView.Get()) gauge->DeactivateBoost();
}

void NitroDriveController::Update() {
    const float dt = engine::Time::deltaTime();
    NitroGaugeView* gauge = nitroGaugeView.Get();
    // The frame that fills the gauge shows it full, although the recharge ends in it.
    const bool wasRecharging = _isRecharging;
    // Recharging comes before burning, so holding the car during a recharge costs no charge. With
    // a rechargeDuration of 1.5, a frame of 0.03 s adds 0.02; a duration of zero or less fills the
    // gauge at once instead of dividing by it.
    if (_chargeLevel < 1.0f && _isRecharging) {
        _chargeLevel = rechargeDuration > 0.0f ? _chargeLevel + dt / rechargeDuration : 1.0f;
        if (_chargeLevel >= 1.0f) {
            _isRecharging = false;
            _chargeLevel = 1.0f;
            // OnTouch chose its speed when the touch began, so a touch still held needs its change
            // to Nitro made here.
            if (_isBoosting) DriveAt(static_cast<int>(Speed::Nitro));
        }
    } else if (_chargeLevel > 0.0f && _isBoosting) {
        // With a boostDuration of 3, a frame of 0.03 s takes 0.01, so a full charge lasts three
        // seconds of holding.
        _chargeLevel = boostDuration > 0.0f ? _chargeLevel - dt / boostDuration : 0.0f;
        if (_chargeLevel <= 0.0f) {
            DriveAt(static_cast<int>(Speed::Fast));
            _chargeLevel = 0.0f;
        }
    }
    if (!gauge) return;
    if (_isBoosting) {
        if (_chargeLevel <= 0.0f) gauge->DeactivateBoost();
        gauge->SetLevel(_chargeLevel);
    } else if (wasRecharging) {
        gauge->SetLevel(_chargeLevel);
    }
}

void NitroDriveController::HandleNitroCollected(Nitro* nitro) {
    // The mark stays set from here until the pick-up shows up again, so a second contact or a
    // second controller in the trigger's list cannot collect it twice.
    if (!nitro || nitro->isCollected) return;
    nitro->isCollected = true;
    VehicleMotor::PlayEffect(AudioId::NitroCollected);
    engine::Transform* pickUp = nitro->transform();
    // The old parent and local position are kept for the way back; the parent is held as a Ref
    // because it may be destroyed during the flight.
    engine::Ref<engine::GameObject> parent(pickUp->parent() ? pickUp->parent()->gameObject() : nullptr);
    const engine::Vector3 localPosition = pickUp->localPosition();
    // As a child of this object the pick-up moves along with it, and the tweens below can aim in
    // this object's local coordinates.
    pickUp->SetParent(transform(), true);

    engine::Ref<engine::GameObject> highlight;
    if (collectNitroHighlightPrefab) {
        highlight = engine::Instantiate(collectNitroHighlightPrefab, pickUp);
        if (engine::GameObject* h = highlight.Get()) h->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    engine::Vector3 goal = pickUp->localPosition();
    if (engine::GameObject* target = nitroFlyUpTarget.Get()) {
        const engine::Vector2 local = transform()->InverseTransformPoint(target->transform()->position().XY());
        goal = {local.x, local.y, goal.z};
    } else {
        LOG("HandleNitroCollected").Warning("{0} has no nitroFlyUpTarget", gameObject()->Path());
    }
    engine::Ref<Nitro> flying(nitro);
    // The scale tween takes half the flight and plays twice, there and back: 0.5 s towards
    // FLY_UP_SCALE and 0.5 s to the starting size, so it ends together with the one-second flight.
    engine::Sequence::Create(this)
        .Then(engine::TweenLocalPositionX(pickUp, goal.x, FLY_UP_DURATION).WithEase(engine::Ease::InCubic))
        .Alongside(engine::TweenLocalPositionY(pickUp, goal.y, FLY_UP_DURATION).WithEase(engine::Ease::InBack))
        .Alongside(engine::TweenLocalScale(pickUp, FLY_UP_SCALE, FLY_UP_DURATION / 2.0f)
                       .WithEase(engine::Ease::InOutCubic)
                       .WithLoops(2, engine::LoopMode::Yoyo))
        .ThenCall([this, flying, highlight, parent, localPosition] {
            FinishFlyUp(flying, highlight, parent, localPosition);
        });
}

void NitroDriveController::FinishFlyUp(engine::Ref<Nitro> nitro, engine::Ref<engine::GameObject> highlight,
                                       engine::Ref<engine::GameObject> parent, engine::Vector3 localPosition) {
    // The highlight is a child of the pick-up; left there, it would be shown again by the next
    // SwitchOn.
    if (engine::GameObject* h = highlight.Get()) engine::GameObject::Destroy(h);
    Nitro* pickUp = nitro.Get();
    if (!pickUp) return;
    pickUp->SwitchOff();
    engine::GameObject* home = parent.Get();
    pickUp->transform()->SetParent(home ? home->transform() : nullptr, false);
    pickUp->transform()->SetLocalPosition(localPosition);
    // A recharge runs until the gauge is full, whatever was left in it: from 0.4 it adds 0.6. A
    // full gauge gains nothing from the pick-up.
    if (_chargeLevel < 1.0f) _isRecharging = true;
    // The pick-up's own delayed call, so that it comes back even when this car is gone.
    engine::InvokeDelayed(pickUp, engine::Random::Range(REAPPEAR_DELAY_MIN, REAPPEAR_DELAY_MAX), [nitro] {
        if (Nitro* n = nitro.Get()) {
            n->SwitchOn();
            n->isCollected = false;
        }
    });
}

}  // namespace kelvaro
