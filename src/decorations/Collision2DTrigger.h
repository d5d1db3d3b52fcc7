#pragma once
// Collision2DTrigger: hands the beginning and end of a contact of this object's collider to the
// scene (a ball hits the bin, a car rolls onto the ramp).

#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"

namespace kelvaro {

class Collision2DTrigger : public engine::Component {
public:
    engine::SceneEvent onCollision;
    engine::SceneEvent onCollisionExit;

    void OnTriggerEnter2D(engine::GameObject* other) override;
    void OnTriggerExit2D(engine::GameObject* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace kelvaro
