#include "core/context/BindCommands.h"

#include "core/events/EventId.h"
#include "core/context/StartCommand.h"
#include "config/InitConfigCommand.h"
#include "localization/commands/ChangeLanguage.h"
#include "localization/commands/InitLanguagesCommand.h"
#include "platform/base/Log.h"
#include "platform/framework/CommandBinder.h"
#include "platform/framework/ContextEvent.h"
#include "state/InitUserCommand.h"
#include "state/ResetUserCommand.h"
#include "state/SaveUserStateCommand.h"
#include "ui/state/BackButtonPressed.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BindCommands"};

}  // namespace

void BindCommands::Execute() {
    LOG("Execute").Info("Binding commands");
    engine::CommandBinder& c = *commandBinder;
    // The table, in its order.
    c.Bind<engine::ContextEvent::Start>().To<StartCommand>().Once();
    c.Bind<EventId::INIT_USER>().To<InitUserCommand>();
    c.Bind<EventId::INIT_LANGUAGES>().To<InitLanguagesCommand>();
    c.Bind<EventId::INIT_CONFIG>().To<InitConfigCommand>();
    c.Bind<EventId::RESET_USER>().To<ResetUserCommand>();
    c.Bind<EventId::SAVE_USER_STATE>().To<SaveUserStateCommand>();
    c.Bind<EventId::CHANGE_LANGUAGE>().To<ChangeLanguage>();
    c.Bind<EventId::BACK_BUTTON_PRESSED>().To<BackButtonPressed>();
}

}  // namespace kelvaro
