#pragma once
// HouseVehicleController: what every vehicle parked in the station can be asked to do: stop
// idling, take a passenger and its driver, start (and say when it has gone), dress its driver.
// The base starts at once and does nothing else; the truck, helicopter, boat and police car add
// their own behaviour.

#include <functional>

#include "platform/object/Component.h"
#include "station/characters/CharacterSkinData.h"

namespace kelvaro {

class HouseVehicleController : public engine::Component {
public:
    virtual void PreventIdle() {}
    virtual void CharacterEnters() {}
    virtual void DriverEnters() {}
    virtual void StartVehicle(std::function<void()> onStarted) {
        if (onStarted) onStarted();
    }
    virtual void SetSkin(const CharacterSkinData& /*skinData*/) {}
};

}  // namespace kelvaro
