#pragma once
// The rate-us popup's logic: its panels follow the grown-up's answers, the store page and the
// help page open only behind the gate, and the back key closes the popup at every step. A request
// made during start-up, before the popup existed, is shown when the popup registers.

#include <string>

#include "ui/rateus/RateUsView.h"
#include "ui/screens/UIScreenMediator.h"

namespace kelvaro {

class UIState;

class RateUsMediator : public UIScreenMediatorOf<RateUsView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "RateUs";

    UIState* uiState = nullptr;

    // The maker's help page (from the links file).
    static std::string SUPPORT_URL();
    // This game's page in the platform's store (from the links file).
    static std::string STORE_URL();

    UIScreenId screenId() const override { return UIScreenId::RateUs; }

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    void Close();

private:
    void OnShow();
    void OnHide();
    void OnLikeYes();
    void OnLikeNo();
    void OnRateYes();
    void OnRateNo();
    void OnSupportYes();
    void OnSupportNo();
    void HidePanelThenScreen();
};

}  // namespace kelvaro
