#pragma once
// Swaps the station's home and zoom-out buttons as the camera zooms in and out.

#include "platform/framework/Mediator.h"
#include "station/house/HouseButtonsUIView.h"

namespace kelvaro {

class HouseButtonsUIMediator : public engine::MediatorOf<HouseButtonsUIView> {
public:
    void OnRegister() override;

private:
    void OnZoomIn();
    void OnZoomOut();
};

}  // namespace kelvaro
