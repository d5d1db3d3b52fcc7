#pragma once
// The root component of the first scene: creating it builds the game's context, which then lives
// as long as that scene (the whole run).

#include "platform/framework/ContextView.h"

namespace kelvaro {

class GameRoot : public engine::ContextView {
protected:
    std::unique_ptr<engine::Context> CreateContext() override;
};

}  // namespace kelvaro
