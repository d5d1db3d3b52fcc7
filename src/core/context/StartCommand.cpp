#include "core/context/StartCommand.h"

#include <exception>

#include "core/context/DispatchHandler.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"

// The back key is hooked as soon as the service's header is in the tree and the service is bound.
#if __has_include("ui/BackButtonService.h")
#include "ui/BackButtonService.h"
#define KELVARO_HAS_BACK_BUTTON_SERVICE 1
#endif

namespace kelvaro {

void StartCommand::Inject([[maybe_unused]] engine::Injector& in) {
#ifdef KELVARO_HAS_BACK_BUTTON_SERVICE
    in.Get(backButtonService);
#endif
}

void StartCommand::Execute() {
    engine::Log::Info("[StartCommand::Execute] Starting ...");
    DispatchGuarded(EventId::INIT_CONFIG);
    DispatchGuarded(EventId::INIT_USER);
    DispatchGuarded(EventId::INIT_LANGUAGES);
    HookBackButton();
}

void StartCommand::DispatchGuarded(EventId id) {
    // One failing start-up step must not stop the others nor leave the back key unhooked.
    try {
        dispatcher->Dispatch(id);
    } catch (const std::exception& e) {
        engine::Log::Error("[StartCommand::Execute] {0} failed: {1}", id, e.what());
    } catch (...) {
        engine::Log::Error("[StartCommand::Execute] {0} failed", id);
    }
}

void StartCommand::HookBackButton() {
#ifdef KELVARO_HAS_BACK_BUTTON_SERVICE
    if (!backButtonService) return;
    // The service outlives the context; the handler holds the dispatcher weakly.
    backButtonService->onBackButtonPressed.Subscribe(
        MakeDispatchHandler(injectionBinder->GetShared<engine::Dispatcher>(), EventId::BACK_BUTTON_PRESSED));
#endif
}

}  // namespace kelvaro
