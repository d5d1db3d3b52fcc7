/*
 * Derives the plane's x from two fixed references, its own starting x and the root's, so rounding
 * errors do not add up over frames.
 */
#include "mission/scenery/ParallaxScrollingPlane.h"

#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void ParallaxScrollingPlane::Awake() { _xStart = transform()->position().x; }

void ParallaxScrollingPlane::Init(float rootX) { _x0 = rootX; }

void ParallaxScrollingPlane::UpdatePosition(float rootX) {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    // From 5, with a root reference of 10 and factor 0.5, a root at 30 gives 5 + 20 * 0.5 = 15.
    p.x = _xStart + (rootX - _x0) * followFactor;
    t->SetPosition(p);
}

ENGINE_REGISTER_COMPONENT(ParallaxScrollingPlane, [](auto& type) {
    type.Field("followFactor", &ParallaxScrollingPlane::followFactor);
});

}  // namespace kelvaro
