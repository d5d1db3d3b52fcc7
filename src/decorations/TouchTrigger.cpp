#include "decorations/TouchTrigger.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

engine::Ref<engine::Collider2D> TakeTouchCollider(engine::Component& component, const char* owner) {
    engine::Collider2D* collider = component.GetComponent<engine::Collider2D>();
    if (!collider) {
        engine::Log::Warning("[{0}] Collider2D missing on object {1}", owner, component.gameObject()->name());
    }
    return engine::Ref<engine::Collider2D>(collider);
}

void TouchTrigger::Awake() { _collider = TakeTouchCollider(*this, "TouchTrigger"); }

// Only a press that found the collider counts: an object without one never fires, whatever else
// (an interface rectangle, a renderer) routed the pointer here.
void TouchTrigger::OnPointerDown(const engine::PointerEvent&) {
    if (!_collider) return;
    onTouched.Raise();
    onTouchEvent.Invoke();
}

void TouchTrigger::OnPointerUp(const engine::PointerEvent&) {
    if (!_collider) return;
    onTouchReleasedEvent.Invoke();
}

ENGINE_REGISTER_COMPONENT(TouchTrigger, [](auto& type) {
    type.Field("onTouchEvent", &TouchTrigger::onTouchEvent)
        .Field("onTouchReleasedEvent", &TouchTrigger::onTouchReleasedEvent);
});

}  // namespace kelvaro
