#pragma once
// Runs the top back-button action of UIState for one press of the back key.

#include "platform/framework/Command.h"

namespace kelvaro {

class UIState;

class BackButtonPressed : public engine::Command {
public:
    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
