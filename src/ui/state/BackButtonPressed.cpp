#include "ui/state/BackButtonPressed.h"

#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BackButtonPressed"};

}  // namespace

void BackButtonPressed::Inject(engine::Injector& in) { in.Get(uiState); }

void BackButtonPressed::Execute() {
    LOG.Info("Invoking back button action");
    // Popped before it runs: the callback may push or remove actions of its own.
    const auto callback = uiState->PopBackButtonAction();
    callback();
}

}  // namespace kelvaro
