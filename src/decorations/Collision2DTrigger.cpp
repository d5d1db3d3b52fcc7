/*
 * Forwards both kinds of contact, trigger overlaps and solid collisions, to the same pair of scene
 * events, so listeners need not know how the collider is set up. The other object is not passed
 * on.
 */
#include "decorations/Collision2DTrigger.h"

#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void Collision2DTrigger::OnTriggerEnter2D(engine::GameObject*) { onCollision.Invoke(); }
void Collision2DTrigger::OnTriggerExit2D(engine::GameObject*) { onCollisionExit.Invoke(); }
void Collision2DTrigger::OnCollisionEnter2D(const engine::Collision2D&) { onCollision.Invoke(); }
void Collision2DTrigger::OnCollisionExit2D(const engine::Collision2D&) { onCollisionExit.Invoke(); }

ENGINE_REGISTER_COMPONENT(Collision2DTrigger, [](auto& type) {
    type.Field("onCollision", &Collision2DTrigger::onCollision)
        .Field("onCollisionExit", &Collision2DTrigger::onCollisionExit);
});

}  // namespace kelvaro
