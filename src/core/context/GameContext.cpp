/*
 * Constructing the context starts it, and MapBindings then binds the four binding commands to one
 * event and fires it.
 */
#include "core/context/GameContext.h"

#include "core/context/BindCommands.h"
#include "core/context/BindMediators.h"
#include "core/context/BindModels.h"
#include "core/context/BindServices.h"
#include "core/events/GameContextEvent.h"

namespace kelvaro {

GameContext::GameContext(engine::ContextView* root) : GameContext(root, engine::ContextStartup::Automatic) {}

GameContext::GameContext(engine::ContextView* root, engine::ContextStartup startup) : Context(root, startup) {
    // Called here because during the base constructor a virtual call would not yet reach this
    // class's MapBindings.
    Start();
}

void GameContext::MapBindings() {
    commandBinder()
        .Bind<GameContextEvent::INIT>()
        .To<BindServices>()
        .To<BindModels>()
        .To<BindMediators>()
        .To<BindCommands>()
        .Once();
    // Must follow the binding above, or the event would find no commands to run.
    dispatcher().Dispatch<GameContextEvent::INIT>();
}

}  // namespace kelvaro
