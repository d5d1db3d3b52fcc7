/*
 * Gives its planes one common reference x and then passes them its current x each frame; empty
 * references are skipped in both loops.
 */
#include "mission/scenery/ParallaxScrollingRoot.h"

#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void ParallaxScrollingRoot::Awake() { InitPlanes(); }

void ParallaxScrollingRoot::SetPlanes(std::vector<engine::Ref<ParallaxScrollingPlane>> newPlanes) {
    planes = std::move(newPlanes);
    InitPlanes();
}

void ParallaxScrollingRoot::InitPlanes() {
    // Taking the present x means planes handed over at x = 100 start with a shift of 0 and do not
    // jump.
    const float x = transform()->position().x;
    for (const auto& plane : planes) {
        if (plane) plane->Init(x);
    }
}

void ParallaxScrollingRoot::LateUpdate() {
    const float x = transform()->position().x;
    for (const auto& plane : planes) {
        if (plane) plane->UpdatePosition(x);
    }
}

ENGINE_REGISTER_COMPONENT(ParallaxScrollingRoot, [](auto& type) {
    type.Field("planes", &ParallaxScrollingRoot::planes);
});

}  // namespace kelvaro
