#include "core/context/BindModels.h"

#include <memory>

#include "config/Configuration.h"
#include "core/events/DispatchHandler.h"
#include "localization/Localization.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BindModels"};

}  // namespace

void BindModels::Execute() {
    LOG("Execute").Info("Binding models");
    [[maybe_unused]] engine::Injector& in = *injectionBinder;
    // The table, in its order. Models are never rebuilt: they change in place, so the instances
    // bound here stay the ones everybody holds.
    in.BindSingleton<Configuration>();
    in.BindSingleton<UserState>();
    // Every change of the popup counter becomes one UI_POPUP_STATUS_CHANGED dispatch:
    auto uiState = std::make_shared<UIState>();
    uiState->onPopupStatusChanged.Subscribe(
        MakeDispatchHandler<EventId::UI_POPUP_STATUS_CHANGED>(in.GetShared<engine::Dispatcher>()));
    in.BindValue(uiState);
    in.BindSingleton<Localization>();
    in.BindSingleton<HiddenObjects>();
    in.BindSingleton<House>();
    in.BindSingleton<Mission>();
}

}  // namespace kelvaro
