/*
 * Plays the donut stop in two halves separated by a touch. Run stores the completion callback,
 * shows the car without its driver and turns the touch trigger on; Continue, reached by the touch
 * or directly when there is no trigger, starts the BackToTheCar routine. That routine moves the
 * officer to the car, hides him, shows the driver in the car and finally calls the stored
 * callback, which lets the location go on. SetUp is expected before Run, as it keeps the trigger
 * off until the car has stopped.
 */
#include "mission/patrol/DonutShopAnimation.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "mission/patrol/OfficerRun.h"
#include "mission/vehicles/PoliceCarController.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"DonutShopAnimation"};
constexpr float DONUT_RUN_SPEED = 4.0f;

// Without an audio service the effect is skipped and the scene plays on in silence.
void PlayEffect(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}

}  // namespace

void DonutShopAnimation::SetUp() {
    if (touchTrigger) touchTrigger->SetActive(false);
}

// Null when either the car or its spine controller is missing.
TruckSpineController* DonutShopAnimation::CarFigure() const {
    PoliceCarController* car = policeCarController.Get();
    return car ? car->spineController.Get() : nullptr;
}

void DonutShopAnimation::Run(std::function<void()> onFinished) {
    // Stored before anything else, because without a touchTrigger this same call goes on into
    // Continue, whose routine needs the callback.
    _onFinished = std::move(onFinished);
    // The driver is in the shop.
    ShowCarWithoutDriver(CarFigure());
    if (touchTrigger) touchTrigger->SetActive(true);
    else LOG("Run").Error("\"{0}\" has no touchTrigger; the stop finishes at once", gameObject()->Path());
    if (!touchTrigger) Continue();
}

void DonutShopAnimation::Continue() {
    // Further touches are ignored; a second routine would repeat the run and the sounds. The flag
    // is not reset here, so one instance plays its ending once.
    if (_continued) return;
    _continued = true;
    if (touchTrigger) touchTrigger->SetActive(false);
    PlayEffect(AudioId::PoliceEnjoyDonut);
    engine::StartRoutine(this, BackToTheCar());
}

float DonutShopAnimation::MoveCharacter() {
    engine::SkeletonAnimation* officer = policeOfficerSkeletonAnimation.Get();
    PoliceCarController* car = policeCarController.Get();
    TruckSpineController* spine = car ? car->spineController.Get() : nullptr;
    engine::SkeletonAnimation* carFigure = spine ? spine->skeletonAnimation.Get() : nullptr;
    if (!officer || !carFigure) {
        LOG("MoveCharacter").Error("\"{0}\" has no {1}", gameObject()->Path(),
                                   officer ? "policeCarController with a skeleton" : "policeOfficerSkeletonAnimation");
        // A zero time makes BackToTheCar go on without a real wait, so a missing figure does not
        // hold up the mission.
        return 0.0f;
    }
    // Only x comes from the car; the officer keeps his own height. With the car at (12, 1) and the
    // officer at y = -2, he runs to (12, -2).
    const engine::Vector3 target = carFigure->gameObject()->transform()->position();
    const float y = officer->gameObject()->transform()->position().y;
    return RunOfficerTo(*officer, target.x, y, DONUT_RUN_SPEED, "donut-run");
}

engine::Routine DonutShopAnimation::BackToTheCar() {
    // The run time returned here sets the wait, so the officer disappears on reaching the car and
    // the driver appears in it straight afterwards.
    const float duration = MoveCharacter();
    co_await engine::WaitForSeconds(duration);
    if (policeOfficerSkeletonAnimation) policeOfficerSkeletonAnimation->gameObject()->SetActive(false);
    PlayEffect(AudioId::PoliceEnterVehicle);
    if (TruckSpineController* car = CarFigure()) car->SetAnimation("stand-driver", true);
    // The callback is moved into a local first, so it does not run out of a member that its own
    // effects could replace or destroy. An empty callback is skipped.
    if (std::function<void()> done = std::move(_onFinished)) done();
}

ENGINE_REGISTER_COMPONENT(DonutShopAnimation, [](auto& type) {
    type.Field("policeCarController", &DonutShopAnimation::policeCarController)
        .Field("policeOfficerSkeletonAnimation", &DonutShopAnimation::policeOfficerSkeletonAnimation)
        .Field("touchTrigger", &DonutShopAnimation::touchTrigger)
        .Method("Continue", &DonutShopAnimation::Continue);
});

}  // namespace kelvaro
