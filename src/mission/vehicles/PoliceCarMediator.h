#pragma once
// The police car's logic on patrol: loads the car the garage selected and dresses it with the
// driver the garage drew.

#include "mission/vehicles/PoliceCarView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class Mission;

class PoliceCarMediator : public engine::MediatorOf<PoliceCarView> {
public:
    Mission* mission = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

private:
    void OnNewCarLoaded(PoliceCarView* carView);
};

}  // namespace kelvaro
