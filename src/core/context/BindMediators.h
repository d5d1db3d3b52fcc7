#pragma once
// Binds each view class to its mediator class, in their fixed order; runs once, on
// GameContextEvent::INIT.

#include "platform/framework/Command.h"

namespace engine {
class MediationBinder;
}

namespace kelvaro {

class BindMediators : public engine::Command {
public:
    engine::MediationBinder* mediationBinder = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
