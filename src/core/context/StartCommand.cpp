#include "core/context/StartCommand.h"

#include <exception>

#include "core/events/DispatchHandler.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"

#include "ui/BackButtonService.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StartCommand"};

}  // namespace

void StartCommand::Inject(engine::Injector& in) { in.Get(backButtonService); }

template <EventId Id>
void StartCommand::DispatchGuarded() {
    constexpr EventId id = Id;
    // One failing start-up step must not stop the others nor leave the back key unhooked.
    try {
        dispatcher->Dispatch<Id>();
    } catch (const std::exception& e) {
        LOG("Execute").Error("{0} failed: {1}", id, e.what());
    } catch (...) {
        LOG("Execute").Error("{0} failed", id);
    }
}

void StartCommand::Execute() {
    LOG("Execute").Info("Starting ...");
    DispatchGuarded<EventId::INIT_CONFIG>();
    DispatchGuarded<EventId::INIT_USER>();
    DispatchGuarded<EventId::INIT_LANGUAGES>();
    HookBackButton();
}

void StartCommand::HookBackButton() {
    // The service outlives the context; the handler holds the dispatcher weakly.
    backButtonService->onBackButtonPressed.Subscribe(
        MakeDispatchHandler<EventId::BACK_BUTTON_PRESSED>(injectionBinder->GetShared<engine::Dispatcher>()));
}

}  // namespace kelvaro
