#pragma once
// MouseDecoration: on some visits only, a mouse peeks out of its hole once, a while after the
// room starts, fidgets a little and runs off.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class MouseDecoration : public engine::Component {
public:
    static constexpr int PROBABILITY = 30;  // in 100
    static constexpr int APPEAR_MIN = 5;     // seconds, inclusive
    static constexpr int APPEAR_MAX = 60;    // seconds, exclusive

    engine::Ref<engine::SkeletonAnimation> mouseAnimation;

    void Start() override;

    // The visit, at once; Start calls it after its delay.
    void Appear();
    bool willAppear() const { return _willAppear; }
    int appearDelay() const { return _appearDelay; }

private:
    bool _willAppear = false;
    int _appearDelay = 0;
};

}  // namespace kelvaro
