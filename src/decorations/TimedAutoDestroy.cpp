/*
 * Turns the delay into a time stamp on Start, then compares it with the clock at each physics
 * step.
 */
#include "decorations/TimedAutoDestroy.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace kelvaro {

void TimedAutoDestroy::Start() {
    // Started at time 10 with 3 seconds, the stamp is 13; otherwise it stays at -1.
    if (secondsUntilRemove > 0) _killTimeStamp = engine::Time::time() + static_cast<float>(secondsUntilRemove);
}

void TimedAutoDestroy::FixedUpdate() {
    // Skips an object already on its way out, so Destroy is not asked for again.
    if (engine::Time::time() > _killTimeStamp && !gameObject()->IsBeingDestroyed()) {
        engine::GameObject::Destroy(gameObject());
    }
}

ENGINE_REGISTER_COMPONENT(TimedAutoDestroy, [](auto& type) {
    type.Field("secondsUntilRemove", &TimedAutoDestroy::secondsUntilRemove);
});

}  // namespace kelvaro
