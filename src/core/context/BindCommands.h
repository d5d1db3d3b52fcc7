#pragma once
// Binds each event to its command, in their fixed order; runs once, on GameContextEvent::INIT.

#include "platform/framework/Command.h"

namespace kelvaro {

class BindCommands : public engine::Command {
public:
    void Execute() override;
};

}  // namespace kelvaro
