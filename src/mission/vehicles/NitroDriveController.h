#pragma once
// NitroDriveController: the police car's nitro. A pick-up on the road flies up to the car and
// fills the gauge over rechargeDuration; holding the car then burns it over boostDuration at
// Nitro speed, and the car goes on at Fast while still held. The car's touch area calls
// OnTouch and OnTouchReleased here instead of on the car.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class Nitro;
class NitroGaugeView;
class PoliceCarController;

class NitroDriveController : public engine::Component {
public:
    static constexpr float FLY_UP_DURATION = 1.0f;
    static constexpr float FLY_UP_SCALE = 2.0f;
    static constexpr float REAPPEAR_DELAY_MIN = 5.0f;
    static constexpr float REAPPEAR_DELAY_MAX = 15.0f;

    float boostDuration = 3.0f;
    float rechargeDuration = 1.5f;
    // In the scene's interface; the car's connector hands it to a car template.
    engine::Ref<NitroGaugeView> nitroGaugeView;
    engine::Ref<PoliceCarController> controller;
    // Where a collected pick-up flies to, a child of this object.
    engine::Ref<engine::GameObject> nitroFlyUpTarget;
    engine::TemplateHandle collectNitroHighlightPrefab;

    void Update() override;

    void OnTouch();
    void OnTouchReleased();
    void HandleNitroCollected(Nitro* nitro);

    float chargeLevel() const { return _chargeLevel; }
    bool isBoosting() const { return _isBoosting; }
    bool isRecharging() const { return _isRecharging; }

private:
    // Speed changes go through only while the car takes touches (not while it stops at a mission).
    void DriveAt(int speed);
    void FinishFlyUp(engine::Ref<Nitro> nitro, engine::Ref<engine::GameObject> highlight,
                     engine::Ref<engine::GameObject> parent, engine::Vector3 localPosition);

    float _chargeLevel = 0.0f;
    bool _isBoosting = false;
    bool _isRecharging = false;
};

}  // namespace kelvaro
