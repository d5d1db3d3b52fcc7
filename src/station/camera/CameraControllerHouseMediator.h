#pragma once
// The station camera's logic: it tells the station when the child zooms in and out, and locks the
// camera's input while a popup is open.

#include "platform/framework/Mediator.h"
#include "station/camera/CameraControllerHouseView.h"

namespace kelvaro {

class House;
class Mission;
class UIState;

class CameraControllerHouseMediator : public engine::MediatorOf<CameraControllerHouseView> {
public:
    House* house = nullptr;
    Mission* mission = nullptr;
    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

private:
    void OnZoomIn();
    void OnZoomOut();
    // One lock for the first popup that opens, given back when the last one closes (which also
    // gives back a lock someone else took before the popup opened).
    void OnPopupStatusChanged();
};

}  // namespace kelvaro
