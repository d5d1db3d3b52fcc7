#pragma once
// ParallaxScrollingRoot: moves with the camera and tells its planes where it is after every
// frame's updates, so each plane follows by its own factor. The scenery connector hands it the
// planes of the scenery it loads.

#include <vector>

#include "mission/scenery/ParallaxScrollingPlane.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class ParallaxScrollingRoot : public engine::Component {
public:
    std::vector<engine::Ref<ParallaxScrollingPlane>> planes;

    void Awake() override;
    void LateUpdate() override;

    // Replaces the planes; each takes the root's current x as its reference.
    void SetPlanes(std::vector<engine::Ref<ParallaxScrollingPlane>> newPlanes);

private:
    void InitPlanes();
};

}  // namespace kelvaro
