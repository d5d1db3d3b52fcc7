/*
 * Fills the command binder so that a later dispatch of an event runs the command bound to it here.
 * It comes last of the four binding commands, after services, models and mediators. The start
 * binding serves a single launch; the others stay for repeated dispatches.
 */
#include "core/context/BindCommands.h"

#include "core/events/EventId.h"
#include "core/context/StartCommand.h"
#include "config/InitConfigCommand.h"
#include "localization/commands/ChangeLanguage.h"
#include "localization/commands/InitLanguagesCommand.h"
#include "platform/base/Log.h"
#include "platform/framework/CommandBinder.h"
#include "platform/framework/ContextEvent.h"
#include "search/commands/CollectCurrentItem.h"
#include "search/commands/InitializeNewItemSet.h"
#include "search/commands/SetNewCurrentItem.h"
#include "search/commands/SetUpAvailableItems.h"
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
    // The order of these rows does not set the start-up order: StartCommand dispatches INIT_CONFIG
    // first, then INIT_USER, then INIT_LANGUAGES.
    c.Bind<EventId::INIT_USER>().To<InitUserCommand>();
    c.Bind<EventId::INIT_LANGUAGES>().To<InitLanguagesCommand>();
    c.Bind<EventId::INIT_CONFIG>().To<InitConfigCommand>();
    c.Bind<EventId::RESET_USER>().To<ResetUserCommand>();
    c.Bind<EventId::SAVE_USER_STATE>().To<SaveUserStateCommand>();
    // The one event in this table with a payload: the code of the language to switch to.
    c.Bind<EventId::CHANGE_LANGUAGE>().To<ChangeLanguage>();
    c.Bind<EventId::HO_SET_UP_AVAILABLE_ITEMS>().To<SetUpAvailableItems>();
    c.Bind<EventId::HO_INITIALIZE_NEW_ITEM_SET>().To<InitializeNewItemSet>();
    c.Bind<EventId::HO_SET_NEW_CURRENT_ITEM>().To<SetNewCurrentItem>();
    c.Bind<EventId::HO_COLLECT_CURRENT_ITEM>().To<CollectCurrentItem>();
    // Dispatched through the handler that StartCommand subscribes to the back button service.
    c.Bind<EventId::BACK_BUTTON_PRESSED>().To<BackButtonPressed>();
}

}  // namespace kelvaro
