#pragma once
// Puts the team page's closing on the back key while it is shown.

#include "platform/framework/Mediator.h"
#include "ui/teampage/TeamPageView.h"

namespace kelvaro {

class UIState;

class TeamPageMediator : public engine::MediatorOf<TeamPageView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID_TEAM = "team";

    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnShow();
    void OnClose();
};

}  // namespace kelvaro
