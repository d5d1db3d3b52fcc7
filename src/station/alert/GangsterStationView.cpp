/*
 * Registers the cell's index and its four component references under text names, so a member can
 * be renamed in code while its text stays the same, which matters to data that refers to the field
 * by that text.
 */
#include "station/alert/GangsterStationView.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/CharacterSpineSkeletonController.h"
#include "station/characters/IdleCharacterController.h"

namespace kelvaro {

ENGINE_REGISTER_COMPONENT(GangsterStationView, [](auto& type) {
    type.Field("gangsterId", &GangsterStationView::gangsterId)
        .Field("characterSpineSkeletonController", &GangsterStationView::characterSpineSkeletonController)
        .Field("skeletonAnimation", &GangsterStationView::skeletonAnimation)
        .Field("characterSpineController", &GangsterStationView::characterSpineController)
        .Field("idleCharacterController", &GangsterStationView::idleCharacterController);
});

}  // namespace kelvaro
