#pragma once
// A tappable thing of the demo: a touch on its collider makes it bounce and chime, and says so
// in the log.

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace engine {

class DemoTapBounce : public Component {
public:
    float squash = 1.3f;
    int taps = 0;

    void OnPointerClick(const PointerEvent& event) override;

private:
    Tween _bounce;
};

}  // namespace engine
