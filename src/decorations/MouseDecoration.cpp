/*
 * Start decides by chance whether the mouse comes at all and after how long; Appear then queues
 * the whole visit on track 0 at once.
 */
#include "decorations/MouseDecoration.h"

#include "core/utils/RandomUtils.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/time/DelayedCall.h"

namespace kelvaro {

void MouseDecoration::Start() {
    // The draw is 0 to 99, so 30 of the 100 values pass.
    _willAppear = engine::Random::Range(0, 100) < PROBABILITY;
    if (!_willAppear) return;
    _appearDelay = engine::Random::Range(APPEAR_MIN, APPEAR_MAX);
    engine::InvokeDelayed(this, static_cast<float>(_appearDelay), [this] { Appear(); });
}

void MouseDecoration::Appear() {
    engine::SkeletonAnimation* mouse = mouseAnimation.Get();
    engine::AnimationState* state = mouse ? mouse->animationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, "appear", false);
    // Each fidget has its own coin toss but the order is fixed: with "idle" alone left out, the
    // mouse plays appear, wait, blink, action.
    for (const char* fidget : {"wait", "idle", "blink"}) {
        if (RandomUtils::TrueOrFalse()) state->AddAnimation(0, fidget, false);
    }
    state->AddAnimation(0, "action", false);
}

ENGINE_REGISTER_COMPONENT(MouseDecoration, [](auto& type) {
    type.Field("mouseAnimation", &MouseDecoration::mouseAnimation).Method("Appear", &MouseDecoration::Appear);
});

}  // namespace kelvaro
