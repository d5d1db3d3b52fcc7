#pragma once
// Dresses a jail cell's figure as the crook the mission model lists for it, or hides the cell's
// crook when the jail holds fewer.

#include "platform/framework/Mediator.h"
#include "station/alert/GangsterStationView.h"

namespace kelvaro {

class Mission;

class GangsterStationMediator : public engine::MediatorOf<GangsterStationView> {
public:
    Mission* mission = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
};

}  // namespace kelvaro
