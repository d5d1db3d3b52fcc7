#pragma once
// Starts the game once the bindings are in place: configuration, then saved progress, then
// language and texts, each handled completely before the next; then hooks the device back key to
// BACK_BUTTON_PRESSED. A start-up step that fails is logged and the next one still runs.

#include "core/events/EventId.h"
#include "platform/framework/Command.h"

namespace kelvaro {

class BackButtonService;

class StartCommand : public engine::Command {
public:
    // Null while no BackButtonService is bound; the back key is then left alone.
    BackButtonService* backButtonService = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;

private:
    template <EventId Id>
    void DispatchGuarded();
    void HookBackButton();
};

}  // namespace kelvaro
