#pragma once
// A two-state switch whose owner decides its look: a click only reports, and Set shows the state.

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class SimpleToggle : public engine::Component {
public:
    engine::Ref<engine::GameObject> onContainer;
    engine::Ref<engine::GameObject> offContainer;
    engine::Signal<> onClicked;

    void Set(bool active);
    void OnClick() { onClicked.Raise(); }
};

}  // namespace kelvaro
