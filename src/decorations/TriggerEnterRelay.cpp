/*
 * Passes a trigger contact on twice: first to code through the signal, then to the scene's wired
 * calls. It walks those calls itself instead of invoking the event, so that it can choose the
 * argument for each one.
 */
#include "decorations/TriggerEnterRelay.h"

#include <typeindex>

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void TriggerEnterRelay::OnTriggerEnter2D(engine::GameObject* other) {
    engine::Collider2D* collider = other ? other->GetComponent<engine::Collider2D>() : nullptr;
    // Subscribers get null when the other object is null or has no collider.
    onTriggerEntered.Raise(collider);
    const engine::SceneEventValue<engine::Ref<engine::Collider2D>> argument{engine::Ref<engine::Collider2D>(collider)};
    const std::type_index colliderType(typeid(engine::Ref<engine::Collider2D>));
    // A call may change the event: read the list afresh each time, as the event itself does.
    for (std::size_t i = 0; i < onTriggerEnter.calls().size(); ++i) {
        // A copy, so the call in progress stays whole if its method changes the list.
        const engine::SceneEvent::Call call = onTriggerEnter.calls()[i];
        engine::Component* target = call.target.Get();
        if (!target || target->IsBeingDestroyed() || !call.type || !call.method) continue;
        const bool takesCollider = call.method->takesArgument && call.method->argumentType == colliderType;
        // `argument` lives only until this function returns, so a method must not keep the
        // pointer.
        call.method->invoke(call.type->FromComponent(target), takesCollider ? &argument : call.argument.get());
    }
}

ENGINE_REGISTER_COMPONENT(TriggerEnterRelay, [](auto& type) {
    type.Field("onTriggerEnter", &TriggerEnterRelay::onTriggerEnter);
});

}  // namespace kelvaro
