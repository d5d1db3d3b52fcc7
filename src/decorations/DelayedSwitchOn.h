#pragma once
// DelayedSwitchOn: every time this object is switched on, `target` follows a moment later (a
// random time in [durationMin, durationMax]), so that things switched on together do not all
// appear in the same frame.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/DelayedCall.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class DelayedSwitchOn : public engine::Component {
public:
    float durationMin = 0.5f;
    float durationMax = 0.5f;
    engine::Ref<engine::GameObject> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::DelayedCallHandle _switchOn;
};

}  // namespace kelvaro
