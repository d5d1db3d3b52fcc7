/*
 * Loads the configuration files and then builds the two parts of the model from them, logging a
 * standard exception instead of passing it on.
 */
#include "config/InitConfigCommand.h"

#include <exception>

#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"InitConfigCommand"};

}  // namespace

void InitConfigCommand::Inject(engine::Injector& in) {
    in.Get(configService);
    in.Get(configuration);
}

void InitConfigCommand::Execute() {
    LOG.Info("Init Config");
    try {
        configService->LoadConfigFiles();
        configuration->hiddenObject = Configuration::HiddenObject::FromConfigService(*configService);
        // If this throws, the hiddenObject assigned above stays, next to the former mission.
        configuration->mission = Configuration::Mission::FromConfigService(*configService);
    } catch (const std::exception& e) {
        LOG.Error("Failed to load and initialize configuration, ex={0}", e.what());
    }
}

}  // namespace kelvaro
