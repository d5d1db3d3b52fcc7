/*
 * Runs a car change as a chain of callbacks: a touch closes the input and tweens the old car out,
 * then the next car is chosen and loaded, and the view's loaded signal leads to dressing it and
 * tweening it in. The end of that last tween opens the input again. Mission holds the chosen car
 * and driver.
 */
#include "station/rooms/GarageMediator.h"

#include <algorithm>
#include <vector>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "config/Configuration.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"GarageMediator"};

}  // namespace

void GarageMediator::Inject(engine::Injector& in) {
    in.Get(mission);
    in.Get(configuration);
    in.Get(audioService);
}

void GarageMediator::OnRegister() {
    // Drawn before the first Setup, because OnNewCarLoaded reads the driver to build the skin.
    mission->selectedPoliceCarDriver = mission->availablePoliceCarDrivers.GetNextRandom();
    GarageView* v = view.Get();
    if (!v) return;
    // Connected before Setup is called below, since Setup raises this signal before it returns.
    subscriptions += v->onNewCarLoaded.Connect([this](PoliceCarId carId) { OnNewCarLoaded(carId); });
    subscriptions += v->onNextCar.Connect([this] { HandleNextCar(); });
    if (mission->selectedPoliceCar != PoliceCarId::None) v->Setup(mission->selectedPoliceCar);
    _acceptingInput = true;
}

void GarageMediator::HandleNextCar() {
    if (!_acceptingInput) return;
    GarageView* v = view.Get();
    if (!v) return;
    _acceptingInput = false;
    audioService->PlayEffect(AudioId::CarSwitchSound);
    // The mediator lives exactly as long as its view.
    engine::Ref<GarageView> garage = view;
    v->TweenOutCar([this, garage] {
        if (garage) ShowNextCar();
    });
}

void GarageMediator::ShowNextCar() {
    const std::vector<PoliceCarId>& cars = configuration->mission.availablePoliceCars;
    if (cars.empty()) {
        LOG("HandleNextCar").Error("No police cars are configured");
        return;
    }
    const auto it = std::find(cars.begin(), cars.end(), mission->selectedPoliceCar);
    // Wraps round: with A, B and C, B leads to C and C to A, while a selection not in the list
    // also leads to A. The end test comes first, because it + 1 is not valid on the end iterator.
    const PoliceCarId next = (it == cars.end() || it + 1 == cars.end()) ? cars.front() : *(it + 1);
    view->Setup(next);
}

void GarageMediator::OnNewCarLoaded(PoliceCarId carId) {
    GarageView* v = view.Get();
    if (!v) return;
    // The selection is stored only once the car has loaded, so a failed load does not change it.
    mission->selectedPoliceCar = carId;
    VehicleSkinData skin;
    skin.characterId = mission->selectedPoliceCarDriver;
    v->SetUpSkin(skin);
    engine::Ref<GarageView> garage = view;
    v->TweenInCar([this, garage] {
        if (garage) _acceptingInput = true;
    });
}

}  // namespace kelvaro
