#pragma once
// TimedAutoDestroy: removes its object a number of seconds after it starts (a splash, a puff);
// without a positive number, at the first physics step.

#include "platform/object/Component.h"

namespace kelvaro {

class TimedAutoDestroy : public engine::Component {
public:
    int secondsUntilRemove = -1;

    void Start() override;
    void FixedUpdate() override;

    float killTimeStamp() const { return _killTimeStamp; }

private:
    float _killTimeStamp = -1.0f;
};

}  // namespace kelvaro
