#pragma once
// TriggerEnterRelay: hands the other collider of a beginning trigger contact to the scene. Calls
// of `onTriggerEnter` to a method taking a collider receive the other one; other calls run with
// the argument they were wired with. Code subscribes to `onTriggerEntered`.

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneEvent.h"

namespace kelvaro {

class TriggerEnterRelay : public engine::Component {
public:
    engine::SceneEvent onTriggerEnter;
    engine::Signal<engine::Collider2D*> onTriggerEntered;

    void OnTriggerEnter2D(engine::GameObject* other) override;
};

}  // namespace kelvaro
