#pragma once
// Dresses the driver figure of a patrol scene as the officer who drives the police car.

#include "mission/vehicles/PoliceCarDriverView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class Mission;

class PoliceCarDriverMediator : public engine::MediatorOf<PoliceCarDriverView> {
public:
    Mission* mission = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
};

}  // namespace kelvaro
