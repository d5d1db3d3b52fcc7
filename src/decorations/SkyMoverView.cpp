/*
 * Shifts the object by a random offset on waking, draws one speed for each axis, then adds that
 * speed to its local position every frame. Awake must run first, because both speeds are zero
 * until then.
 */
#include "decorations/SkyMoverView.h"

#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace kelvaro {

void SkyMoverView::Awake() {
    engine::Transform* t = transform();
    engine::Vector3 position = t->localPosition();
    // With xOffset 2 and a placed x of 5, the start lies between 3 and 7.
    position.x += engine::Random::Range(-xOffset, xOffset);
    position.y += engine::Random::Range(-yOffset, yOffset);
    t->SetLocalPosition(position);
    _speedX = engine::Random::Range(xSpeedMin, xSpeedMax);
    _speedY = engine::Random::Range(ySpeedMin, ySpeedMax);
}

void SkyMoverView::Update() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 position = t->localPosition();
    // Frame time makes the speed local units per second: 2 over 0.5 s moves 1.
    position.x += _speedX * dt;
    position.y += _speedY * dt;
    t->SetLocalPosition(position);
}

ENGINE_REGISTER_COMPONENT(SkyMoverView, [](auto& type) {
    type.Field("xOffset", &SkyMoverView::xOffset)
        .Field("yOffset", &SkyMoverView::yOffset)
        .Field("xSpeedMin", &SkyMoverView::xSpeedMin)
        .Field("xSpeedMax", &SkyMoverView::xSpeedMax)
        .Field("ySpeedMin", &SkyMoverView::ySpeedMin)
        .Field("ySpeedMax", &SkyMoverView::ySpeedMax);
});

}  // namespace kelvaro
