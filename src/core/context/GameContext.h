#pragma once
// The game's application context. Its bindings are made by four binding commands that run once,
// on GameContextEvent::INIT; its launch runs StartCommand.

#include "platform/framework/Context.h"

namespace kelvaro {

class GameContext final : public engine::Context {
public:
    // Bindings mapped and the context launched at once, inside the constructor.
    explicit GameContext(engine::ContextView* root);
    GameContext(engine::ContextView* root, engine::ContextStartup startup);

protected:
    void MapBindings() override;
};

}  // namespace kelvaro
