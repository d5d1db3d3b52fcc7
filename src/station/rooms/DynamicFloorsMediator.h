#pragma once
// Lays out the station's floors with the rooms the configuration lists.

#include "platform/framework/Mediator.h"
#include "station/rooms/DynamicFloorsView.h"

namespace kelvaro {

class Configuration;

class DynamicFloorsMediator : public engine::MediatorOf<DynamicFloorsView> {
public:
    Configuration* configuration = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

private:
    void OnStart();
};

}  // namespace kelvaro
