#pragma once
// MissionVehicleController: what a mission location may ask of the vehicle that drives the patrol
// (the police car, the truck, the helicopter): take or refuse the child's touches, stop at the
// location, leave it, and drive at one of the common speeds. The base only keeps the flag.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"

namespace kelvaro {

class MissionVehicleController : public engine::Component {
public:
    enum class Speed : std::int32_t { None = 0, Normal = 1, Fast = 2, Zero = 3, Nitro = 4 };
    ENGINE_NESTED_ENUM_NAMES(Speed, {Speed::None, "None"}, {Speed::Normal, "Normal"}, {Speed::Fast, "Fast"},
                             {Speed::Zero, "Zero"}, {Speed::Nitro, "Nitro"})

    virtual bool acceptingTouchInput() const { return _acceptingTouchInput; }
    // The vehicles switch their touch area on and off with it.
    virtual void SetAcceptingTouchInput(bool accepting) { _acceptingTouchInput = accepting; }
    virtual void StopAtMission() {}
    virtual void LeaveMission() {}
    virtual void SetSpeed(Speed /*speed*/) {}

protected:
    bool _acceptingTouchInput = false;
};

}  // namespace kelvaro
