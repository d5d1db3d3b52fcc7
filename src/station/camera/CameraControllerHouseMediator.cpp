/*
 * Links the house camera's view with the rest of the game in both directions. The view's zoom
 * signals go out as dispatcher events, and popup status changes come back as locking or unlocking
 * the view's input.
 */
#include "station/camera/CameraControllerHouseMediator.h"

#include "core/events/EventId.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"
#include "station/house/House.h"
#include "ui/state/UIState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CameraControllerHouseMediator"};

}  // namespace

void CameraControllerHouseMediator::Inject(engine::Injector& in) {
    in.Get(house);
    in.Get(mission);
    in.Get(uiState);
}

void CameraControllerHouseMediator::OnRegister() {
    if (CameraControllerHouseView* v = view.Get()) {
        subscriptions += v->onZoomIn.Connect([this] { OnZoomIn(); });
        subscriptions += v->onZoomOut.Connect([this] { OnZoomOut(); });
    }
    // Registered even without a view; the handler checks for one itself.
    Listen<EventId::UI_POPUP_STATUS_CHANGED>(&CameraControllerHouseMediator::OnPopupStatusChanged);
}

void CameraControllerHouseMediator::OnZoomIn() {
    LOG("OnZoomIn").Info("Zooming in");
    dispatcher->Dispatch<EventId::HOUSE_ZOOM_IN>();
}

void CameraControllerHouseMediator::OnZoomOut() {
    LOG("OnZoomOut").Info("Zooming out");
    dispatcher->Dispatch<EventId::HOUSE_ZOOM_OUT>();
}

// The lock count keeps repeated events from stacking locks: with a popup open the first event
// finds 0 and locks, and the next finds 1 and matches neither branch.
void CameraControllerHouseMediator::OnPopupStatusChanged() {
    CameraControllerHouseView* v = view.Get();
    if (!v) return;
    const bool popupOpen = uiState->popupActive();
    if (popupOpen && v->lockCount() == 0) {
        v->LockInput();
    } else if (v->lockCount() > 0 && !popupOpen) {
        v->UnlockInput();
    }
}

}  // namespace kelvaro
