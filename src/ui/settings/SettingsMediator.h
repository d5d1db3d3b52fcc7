#pragma once
// The settings screen's logic: language changes, the one switch for music and effects (saved with
// the progress), reset, and closing by button or back key.

#include <utility>
#include <vector>

#include "ui/screens/UIScreenMediator.h"
#include "ui/settings/SettingsView.h"

namespace kelvaro {

class AudioService;
class UIState;
class UserState;

class SettingsMediator : public UIScreenMediatorOf<SettingsView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "settings";

    AudioService* audioService = nullptr;
    UIState* uiState = nullptr;
    UserState* userState = nullptr;

    UIScreenId screenId() const override { return UIScreenId::Settings; }

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    void Show() override;
    void Hide() override;
    void OnHidden() override;

private:
    void OnClose();
    void OnLanguageChanged();
    void OnToggleAudio();
    void OnReset();
};

}  // namespace kelvaro
