/*
 * Drives the garage's current car off the screen. SetUpCar takes the car and its skeleton from the
 * garage, once at Start if one is there and again whenever the garage reports a new one.
 * StartVehicle then moves that car and starts a timed routine that calls onStarted; the routine
 * doesn't depend on the tween.
 */
#include "station/vehicles/HouseCarController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/rooms/GarageView.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseCarController"};

void SetAnimation(engine::SkeletonAnimation* spine, const char* name, bool loop) {
    if (!spine || !spine->Initialize()) return;
    if (engine::AnimationState* tracks = spine->animationState()) {
        tracks->SetAnimation(HouseCarController::SPINE_DEFAULT_TRACK, name, loop);
    }
}

}  // namespace

void HouseCarController::Start() {
    GarageView* garage = garageView.Get();
    if (!garage) {
        LOG("Start").Error("\"{0}\" has no garageView", gameObject()->name());
        return;
    }
    // The car may have been loaded before this component started, in which case no signal for it
    // would arrive here.
    if (garage->currentVehicle) SetUpCar();
    _carLoaded = garage->onNewCarLoaded.Connect([this](PoliceCarId) { SetUpCar(); });
}

void HouseCarController::SetUpCar() {
    GarageView* garage = garageView.Get();
    engine::GameObject* car = garage ? garage->currentVehicle.Get() : nullptr;
    // Without a car both references become null, so StartVehicle won't drive one that is no longer
    // on display.
    carContainer = car;
    spineAnimation = car ? car->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    SetAnimation(spineAnimation.Get(), "stand-start", false);
}

void HouseCarController::StartVehicle(std::function<void()> onStarted) {
    engine::GameObject* car = carContainer.Get();
    engine::GameObject* target = offScreenPosition.Get();
    if (car && target) {
        // Only x changes. The ease starts slowly: after 2 of the 4 seconds the car has covered a
        // quarter of the way.
        engine::TweenPositionX(car->transform(), target->transform()->position().x, MOVEMENT_DURATION)
            .WithEase(engine::Ease::InQuad);
        SetAnimation(spineAnimation.Get(), "start-drive", true);
    } else {
        LOG("StartVehicle").Error("\"{0}\" has no {1} to drive", gameObject()->name(),
                                  car ? "offScreenPosition" : "car");
    }
    LOG("StartVehicle").Info("STARTING VEHICLE");
    engine::StartRoutine(this, ReportStarted(std::move(onStarted)));
}

engine::Routine HouseCarController::ReportStarted(std::function<void()> onStarted) {
    // The two waits of 2 seconds add up to the tween's 4, so the two durations must change
    // together.
    co_await engine::WaitForSeconds(MOVEMENT_DURATION / 2.0f);
    co_await engine::WaitForSeconds(MOVEMENT_DURATION / 2.0f);
    if (onStarted) onStarted();
}

ENGINE_REGISTER_COMPONENT(HouseCarController, [](auto& type) {
    // carContainer and spineAnimation aren't registered, as SetUpCar fills them from the garage.
    type.Field("offScreenPosition", &HouseCarController::offScreenPosition)
        .Field("garageView", &HouseCarController::garageView);
});

}  // namespace kelvaro
