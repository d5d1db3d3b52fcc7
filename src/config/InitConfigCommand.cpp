#include "config/InitConfigCommand.h"

#include <exception>

#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"

namespace kelvaro {

void InitConfigCommand::Inject(engine::Injector& in) {
    in.Get(configService);
    in.Get(configuration);
}

void InitConfigCommand::Execute() {
    engine::Log::Info("[InitConfigCommand] Init Config");
    if (!configService || !configuration) return;  // the injector has already said what is missing
    try {
        configService->LoadConfigFiles();
        configuration->hiddenObject = Configuration::HiddenObject::FromConfigService(*configService);
        configuration->mission = Configuration::Mission::FromConfigService(*configService);
    } catch (const std::exception& e) {
        engine::Log::Error("[InitConfigCommand] Failed to load and initialize configuration, ex={0}", e.what());
    }
}

}  // namespace kelvaro
