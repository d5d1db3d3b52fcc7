/*
 * Connects the collections view with the game's events and UI state. OnRegister hands the injected
 * services to the view, initialises it, and then listens to its signals and to the two events that
 * open it. Opening takes one popup count and one back key action; closing gives both back and
 * dispatches the event that shows the Home screen.
 */
#include "ui/collections/CollectionsPopupMediator.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace kelvaro {

void CollectionsPopupMediator::Inject(engine::Injector& in) {
    in.Get(uiState);
    in.Get(audioService);
    in.Get(userState);
    in.Get(configuration);
    in.Get(hiddenObjects);
    in.Get(configurationService);
}

void CollectionsPopupMediator::OnRegister() {
    if (CollectionsPopupView* v = view.Get()) {
        v->userState = userState;
        v->configuration = configuration;
        v->hiddenObjects = hiddenObjects;
        v->configurationService = configurationService;
        // Init reads the configuration and its service, so the assignments come first; without
        // them it would list no rooms.
        v->Init();
        subscriptions += v->onClose.Connect([this] { OnClose(); });
        subscriptions += v->onCollectionCompleted.Connect([this] { OnCollectionCompleted(); });
    }
    Listen<EventId::HO_ITEM_FOUND>(&CollectionsPopupMediator::OnHiddenItemFound);
    Listen<EventId::OPEN_COLLECTION_POPUP>(&CollectionsPopupMediator::ShowPopup);
}

void CollectionsPopupMediator::OnRemove() {
    // If removed while open, the count and the back key action are given back here, without
    // OnClose's switch to Home.
    if (!_open) return;
    _open = false;
    uiState->RemoveActivePopup();
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void CollectionsPopupMediator::ShowPopup() {
    if (CollectionsPopupView* v = view.Get()) v->Show(false);
    Open();
}

void CollectionsPopupMediator::OnHiddenItemFound() {
    if (CollectionsPopupView* v = view.Get()) v->Show(true);
    audioService->PlayEffect(AudioId::UICollectionSuccess);
    Open();
}

void CollectionsPopupMediator::Open() {
    if (_open) return;
    _open = true;
    uiState->AddActivePopup();
    // The action keeps a Ref and resolves it at each press, so a view that is gone by then is
    // skipped.
    engine::Ref<CollectionsPopupView> popup = view;
    uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [popup] {
        // Goes through the view, whose onClose signal leads back to OnClose here, so key and
        // button share one path.
        if (CollectionsPopupView* v = popup.Get()) v->OnClose();
    });
}

void CollectionsPopupMediator::OnClose() {
    // A close without an opening must not lower a count this popup does not hold.
    if (_open) {
        _open = false;
        uiState->RemoveActivePopup();
    }
    uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    dispatcher->Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Home});
}

void CollectionsPopupMediator::OnCollectionCompleted() { dispatcher->Dispatch<EventId::HOUSE_UPDATE_STAFF_SKIN>(); }

}  // namespace kelvaro
