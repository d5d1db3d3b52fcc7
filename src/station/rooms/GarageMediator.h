#pragma once
// The garage's logic: draws the driver of this visit, shows the selected police car and steps to
// the next configured car at a touch, one change at a time.

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/Mediator.h"
#include "station/rooms/GarageView.h"

namespace kelvaro {

class AudioService;
class Configuration;
class Mission;

class GarageMediator : public engine::MediatorOf<GarageView> {
public:
    Mission* mission = nullptr;
    Configuration* configuration = nullptr;
    AudioService* audioService = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

    bool acceptingInput() const { return _acceptingInput; }

private:
    void HandleNextCar();
    void ShowNextCar();
    void OnNewCarLoaded(PoliceCarId carId);

    // Cleared for the whole of a change, so that touches during the tweens are ignored.
    bool _acceptingInput = false;
};

}  // namespace kelvaro
