#include "core/context/BindServices.h"

#include "audio/AudioService.h"
#include "config/ConfigService.h"
#include "core/utils/Singleton.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "state/StorageService.h"
#include "ui/BackButtonService.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BindServices"};

}  // namespace

void BindServices::Execute() {
    LOG("Execute").Info("Binding services");
    [[maybe_unused]] engine::Injector& in = *injectionBinder;
    // The table, in its order.
    in.BindSingleton<StorageService>();
    in.BindSingleton<ConfigService>();
    // The process-wide instance, so that injection and the Singleton registry give the same one:
    auto audio = Singleton::GetShared<AudioService>(); audio->Setup(); in.BindValue(audio);
    auto backButton = Singleton::GetShared<BackButtonService>(); backButton->Setup(); in.BindValue(backButton);
}

}  // namespace kelvaro
