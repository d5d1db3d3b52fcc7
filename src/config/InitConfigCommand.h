#pragma once
// Start-up step: reads the configuration files into the Configuration model. A failure is logged
// and the parts not yet built keep what they had (at start-up, the constructor values).

#include "platform/framework/Command.h"

namespace kelvaro {

class ConfigService;
class Configuration;

class InitConfigCommand : public engine::Command {
public:
    ConfigService* configService = nullptr;
    Configuration* configuration = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
