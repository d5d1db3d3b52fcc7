#pragma once
// The collections popup's logic: it opens from the home screen and whenever an item is found in
// the station, counts as an open popup (the station's camera and alarm wait meanwhile), closes
// with its button or the back key, and tells the station's officers when a collection went up a level.

#include "platform/framework/Mediator.h"
#include "ui/collections/CollectionsPopupView.h"

namespace kelvaro {

class AudioService;
class ConfigService;
class Configuration;
class HiddenObjects;
class UIState;
class UserState;

class CollectionsPopupMediator : public engine::MediatorOf<CollectionsPopupView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "collections";

    UIState* uiState = nullptr;
    AudioService* audioService = nullptr;
    // For the view.
    UserState* userState = nullptr;
    Configuration* configuration = nullptr;
    HiddenObjects* hiddenObjects = nullptr;
    ConfigService* configurationService = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    void ShowPopup();
    void OnHiddenItemFound();
    void OnClose();
    void OnCollectionCompleted();

    // Whether this popup holds one count of UIState's open popups.
    bool isOpen() const { return _open; }

private:
    // An opening while open shows the new page but holds no second count: one close must give the
    // counter back as it was before the first opening.
    void Open();

    bool _open = false;
};

}  // namespace kelvaro
