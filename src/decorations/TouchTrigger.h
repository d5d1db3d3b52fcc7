#pragma once
// TouchTrigger: what most touchable objects of the game answer a finger with. A press on the
// object's 2D collider raises `onTouched` for code and invokes `onTouchEvent` for the scene; the
// release invokes `onTouchReleasedEvent`.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneEvent.h"

namespace kelvaro {

class TouchTrigger : public engine::Component {
public:
    engine::SceneEvent onTouchEvent;
    engine::SceneEvent onTouchReleasedEvent;
    engine::Signal<> onTouched;

    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::Collider2D* collider() const { return _collider.Get(); }

private:
    engine::Ref<engine::Collider2D> _collider;
};

// Finds the object's 2D collider, with the one warning a touchable object without one gives.
engine::Ref<engine::Collider2D> TakeTouchCollider(engine::Component& component, const char* owner);

}  // namespace kelvaro
