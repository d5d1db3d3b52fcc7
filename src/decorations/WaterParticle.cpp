/*
 * Adds up frame time and, once it reaches `lifetime`, switches the drop off and returns it to its
 * pool.
 */
#include "decorations/WaterParticle.h"

#include "core/pool/TemplateInstancePool.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace kelvaro {

void WaterParticle::Update() {
    _currentLifetime += engine::Time::deltaTime();
    if (_currentLifetime < lifetime) return;
    // The same component flies again, and an old age would end its next flight at once.
    _currentLifetime = 0.0f;
    gameObject()->SetActive(false);
    if (TemplateInstancePool* owner = pool.Get()) owner->Return(gameObject());
}

ENGINE_REGISTER_COMPONENT(WaterParticle, [](auto& type) {
    type.Field("lifetime", &WaterParticle::lifetime).Field("pool", &WaterParticle::pool);
});

}  // namespace kelvaro
