#pragma once
// ActivateAfterDelay: switches `container` on `delay` seconds after the component starts.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class ActivateAfterDelay : public engine::Component {
public:
    float delay = 0.0f;
    engine::Ref<engine::GameObject> container;

    void Start() override;
};

}  // namespace kelvaro
