#pragma once
// CharacterSpineSkeletonController: holds one figure in every body type it may need, in the world
// and in the interface, and shows the one that matches a character's body type.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "core/ids/CharacterAttributes.h"

namespace kelvaro {

// One body type of a holder: its world figure and the same figure for the interface.
struct GenderSkeletonData {
    AtlasTypeId type = AtlasTypeId::None;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SkeletonGraphic> skeletonAnimationUI;
};

class CharacterSpineSkeletonController : public engine::Component {
public:
    std::vector<GenderSkeletonData> skeletons;

    // Activates the first entry of `type` and deactivates every other one, so that a holder that
    // is dressed again never shows two figures. Null (every entry off) when no entry has the type.
    engine::SkeletonAnimation* SetSkeleton(AtlasTypeId type);
    // The same with the interface figures.
    engine::SkeletonGraphic* SetSkeletonUI(AtlasTypeId type);
};

}  // namespace kelvaro
