#pragma once
// SkyBackgroundMediator: shows the sky the House model holds (the station advances it at every
// visit; the home screen shows it as it stands).

#include "platform/framework/Mediator.h"
#include "station/sky/SkyBackgroundView.h"

namespace kelvaro {

class House;

class SkyBackgroundMediator : public engine::MediatorOf<SkyBackgroundView> {
public:
    House* house = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

    void OnStart();
};

}  // namespace kelvaro
