#pragma once
// The parent area's logic: it shows and hides the area by the screen id ParentArea with a
// back-button action of its own, opens each link once the area's gate has been passed, shows the
// team page and the more-apps panel, and brings the home screen back when the area has hidden.

#include "ui/parentarea/ParentAreaView.h"
#include "ui/screens/UIScreenMediator.h"

namespace kelvaro {

class AudioService;
class UIState;

class ParentAreaMediator : public UIScreenMediatorOf<ParentAreaView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "parentArea";
    static constexpr const char* BACK_BUTTON_ACTION_ID_MORE_APPS = "moreApps";

    UIState* uiState = nullptr;

    UIScreenId screenId() const override { return UIScreenId::ParentArea; }

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    void Show() override;
    void Hide() override;
    void OnHidden() override;

private:
    void OnClose();
    void Open(const std::string& url);
};

}  // namespace kelvaro
