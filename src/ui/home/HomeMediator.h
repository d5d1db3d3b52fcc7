#pragma once
// The home screen's logic: where start leads (the station, or its tutorial the first times),
// settings, the main music, and the back key that quits from here.

#include <functional>

#include "ui/home/HomeView.h"
#include "ui/screens/UIScreenMediator.h"

namespace kelvaro {

class AudioService;
class UIState;
class UserState;

class HomeMediator : public UIScreenMediatorOf<HomeView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "home";

    UserState* userState = nullptr;
    AudioService* audioService = nullptr;
    UIState* uiState = nullptr;

    UIScreenId screenId() const override { return UIScreenId::Home; }
    bool acceptingInput() const override { return UIScreenMediator::acceptingInput() && _acceptingInput; }

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    void OnShown() override;

private:
    void OnOpenRewards();
    void OnParentArea();
    void OnSettings();
    void OnStart();
    void HandleDebugUITransitionAndContinueWith(std::function<void()> callback);
    void PlayClick();

    // Cleared by start and the shortcuts, which leave the scene for good.
    bool _acceptingInput = false;
};

}  // namespace kelvaro
