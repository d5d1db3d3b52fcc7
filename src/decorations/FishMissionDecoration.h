#pragma once
// FishMissionDecoration: a fish that leaps out of the water in an arc to the right, dives, rests
// and leaps again from where it first jumped, without end.

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class FishMissionDecoration : public engine::Component {
public:
    float xDistance = 2.0f;
    float yDistance = 1.0f;
    float movementDuration = 1.0f;
    float idleDuration = 1.0f;

    void Start() override;

private:
    engine::Sequence _motion;
};

}  // namespace kelvaro
