#pragma once
// PeriscopeMissionDecoration: a periscope that rises out of the water, looks around for a while
// and sinks again, without end.

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class PeriscopeMissionDecoration : public engine::Component {
public:
    float yOffset = 1.0f;
    float movementDuration = 1.0f;
    float idleDuration = 1.0f;

    void Start() override;

private:
    engine::Sequence _motion;
};

}  // namespace kelvaro
