#pragma once
// One jail cell of the station: it shows the crook caught `gangsterId`-th oldest among the
// recently caught ones, or nothing when fewer are caught.

#include <cstdint>

#include "platform/framework/View.h"
#include "platform/object/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class CharacterSpineController;
class CharacterSpineSkeletonController;
class IdleCharacterController;

class GangsterStationView : public engine::View {
public:
    std::int32_t gangsterId = 0;  // the cell's index, 0 to 4
    engine::Ref<CharacterSpineSkeletonController> characterSpineSkeletonController;
    // The figure in use, once the cell is dressed.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<CharacterSpineController> characterSpineController;
    // Left disabled in the scene; switched on when the cell has a crook to keep alive.
    engine::Ref<IdleCharacterController> idleCharacterController;
};

}  // namespace kelvaro
