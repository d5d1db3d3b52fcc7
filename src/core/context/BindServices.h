#pragma once
// Binds the game's services for injection, in their fixed order; runs once, on GameContextEvent::INIT.

#include "platform/framework/Command.h"

namespace kelvaro {

class BindServices : public engine::Command {
public:
    void Execute() override;
};

}  // namespace kelvaro
