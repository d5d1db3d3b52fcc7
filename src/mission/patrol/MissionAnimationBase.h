#pragma once
// MissionAnimationBase: the scripted scene an animation location plays when the car has stopped
// there (an accident seen on patrol, the donut shop, the opening of a chase). The base does nothing
// and is over at once.

#include <functional>

#include "platform/object/Component.h"

namespace kelvaro {

class MissionAnimationBase : public engine::Component {
public:
    virtual void SetUp() {}
    virtual void RunOnArrivedAtMissionLocation() {}
    virtual void Run(std::function<void()> onFinished) {
        if (onFinished) onFinished();
    }
};

}  // namespace kelvaro
