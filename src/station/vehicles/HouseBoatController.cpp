/*
 * Dips the boat once when a character boards, as a sequence of two tweens on its local height:
 * down below the resting level, then back to where it started.
 */
#include "station/vehicles/HouseBoatController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseBoatController"};

}  // namespace

ENGINE_REGISTER_COMPONENT(HouseBoatController, [](auto& type) {
    type.Base(engine::TypeTag<HouseVehicleController>{})
        .Field("container", &HouseBoatController::container)
        .Field("boatContainer", &HouseBoatController::boatContainer);
});

void HouseBoatController::CharacterEnters() {
    // The start height is read afresh for each dip, so one begun halfway through another would
    // take the lowered height as its start and leave the boat there.
    if (_bob.IsActive()) return;
    engine::GameObject* boat = container.Get();
    engine::GameObject* rest = boatContainer.Get();
    if (!boat || !rest) {
        LOG("CharacterEnters").Error("{0} has no container or boatContainer", gameObject()->Path());
        return;
    }
    engine::Transform* t = boat->transform();
    const float start = t->localPosition().y;
    // With the rest at height 1.0 the boat sinks to 0.8 and is back after 0.2 seconds in all.
    const float low = rest->transform()->localPosition().y - BOB_DEPTH;
    _bob = engine::Sequence::Create(this)
               .Then(engine::TweenLocalPositionY(t, low, BOB_DURATION).WithEase(engine::Ease::InOutCubic))
               .Then(engine::TweenLocalPositionY(t, start, BOB_DURATION).WithEase(engine::Ease::InOutCubic));
}

}  // namespace kelvaro
