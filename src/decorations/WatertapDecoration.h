#pragma once
// WatertapDecoration: a tap that a touch steps through its states (off, running, ...), each a
// looping animation of `waterAnimation`. It starts in any state but the last.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class WatertapDecoration : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> waterAnimation;
    std::vector<std::string> states{"idle", "on"};
    int index = 0;

    void Start() override;
    // Bound to a touch: the next state, after the last the first.
    void OnTouch();

    const std::string& currentState() const;

private:
    void ShowState();
};

}  // namespace kelvaro
