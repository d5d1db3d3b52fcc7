#pragma once
// HouseBoatController: the boat moored at the station. It dips once under everyone who climbs
// aboard; a dip that is still running swallows the next one.

#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"
#include "station/vehicles/HouseVehicleController.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class HouseBoatController : public HouseVehicleController {
public:
    static constexpr float BOB_DEPTH = 0.2f;
    static constexpr float BOB_DURATION = 0.1f;

    engine::Ref<engine::GameObject> container;      // the boat that dips
    engine::Ref<engine::GameObject> boatContainer;  // where it floats at rest

    void CharacterEnters() override;
    void OnDestroy() override { _bob.Kill(); }

    bool isBobbing() const { return _bob.IsActive(); }

private:
    engine::Sequence _bob;
};

}  // namespace kelvaro
