#pragma once
// Stands in for the station scenes until they arrive: lifts the transition cover when it starts
// and leads back home through the transition (its button or the back key).

#include "platform/object/Component.h"

namespace kelvaro {

class UIState;

class StandInStationView : public engine::Component {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "station";

    void Start() override;
    void OnDestroy() override;

    void GoHome();

private:
    UIState* uiState() const;
    bool _leaving = false;
};

}  // namespace kelvaro
