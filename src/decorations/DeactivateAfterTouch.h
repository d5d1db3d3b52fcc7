#pragma once
// DeactivateAfterTouch: something that goes away after it has been touched often enough (a
// cobweb, a pile of leaves).

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class DeactivateAfterTouch : public engine::Component {
public:
    int amountTouchesToDeactivate = 1;
    engine::Ref<engine::GameObject> container;

    // Bound to a touch.
    void OnTouch();
    int amountTouches() const { return _amountTouches; }

private:
    int _amountTouches = 0;
};

}  // namespace kelvaro
