/*
 * Registers the services before models, mediators and commands are bound. Two are bound by type
 * alone, while the other two are created and set up here and bound as ready instances.
 */
#include "core/context/BindServices.h"

#include "audio/AudioService.h"
#include "config/ConfigService.h"
#include <memory>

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
    auto audio = std::make_shared<AudioService>();
    // Setup runs before BindValue, so nobody can be given the service before it is set up.
    audio->Setup();
    in.BindValue(audio);
    auto backButton = std::make_shared<BackButtonService>();
    backButton->Setup();
    in.BindValue(backButton);
}

}  // namespace kelvaro
