#include "core/context/BindCommands.h"

#include "core/context/EventId.h"
#include "core/context/StartCommand.h"
#include "config/InitConfigCommand.h"
#include "localization/ChangeLanguage.h"
#include "localization/InitLanguagesCommand.h"
#include "platform/base/Log.h"
#include "platform/framework/CommandBinder.h"
#include "platform/framework/ContextEvent.h"
#include "state/InitUserCommand.h"
#include "state/ResetUserCommand.h"
#include "state/SaveUserStateCommand.h"
#include "ui/state/BackButtonPressed.h"

namespace kelvaro {

void BindCommands::Execute() {
    engine::Log::Info("[BindCommands::Execute] Binding commands");
    engine::CommandBinder& c = *commandBinder;
    // The table, in its order. A row stays commented until its command exists; then it is
    // uncommented in its place (and its header included above).
    c.Bind(engine::ContextEvent::Start).To<StartCommand>().Once();
    c.Bind(EventId::INIT_USER).To<InitUserCommand>();
    c.Bind(EventId::INIT_LANGUAGES).To<InitLanguagesCommand>();
    c.Bind(EventId::INIT_CONFIG).To<InitConfigCommand>();
    c.Bind(EventId::RESET_USER).To<ResetUserCommand>();
    c.Bind(EventId::SAVE_USER_STATE).To<SaveUserStateCommand>();
    c.Bind(EventId::CHANGE_LANGUAGE).To<ChangeLanguage>();
    // 8  c.Bind(EventId::HO_SET_UP_AVAILABLE_ITEMS).To<SetUpAvailableItems>();
    // 9  c.Bind(EventId::HO_INITIALIZE_NEW_ITEM_SET).To<InitializeNewItemSet>();
    // 10 c.Bind(EventId::HO_SET_NEW_CURRENT_ITEM).To<SetNewCurrentItem>();
    // 11 c.Bind(EventId::HO_COLLECT_CURRENT_ITEM).To<CollectCurrentItem>();
    c.Bind(EventId::BACK_BUTTON_PRESSED).To<BackButtonPressed>();
}

}  // namespace kelvaro
