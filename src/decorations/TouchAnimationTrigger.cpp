/*
 * Looks up the object's collider on waking and, on a press, draws one index into the pairs. The
 * animation and the sound both come from that entry, so they stay matched. A press does nothing
 * when there is no collider or no pair.
 */
#include "decorations/TouchAnimationTrigger.h"

#include "decorations/DecorationSound.h"
#include "decorations/TouchTrigger.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro {

// Uses the touch trigger's own lookup and name, so a missing collider gives the same warning there
// as here.
void TouchAnimationTrigger::Awake() { _collider = TakeTouchCollider(*this, "TouchTrigger"); }

void TouchAnimationTrigger::OnPointerDown(const engine::PointerEvent&) {
    if (!_collider || animationSoundPairs.empty()) return;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(animationSoundPairs.size())));
    const AnimationSoundPair& pair = animationSoundPairs[pick];
    // An empty id makes a pair that only sounds and leaves the figure's current animation running.
    if (!pair.animationId.empty()) {
        engine::SkeletonAnimation* figure = skeletonAnimation.Get();
        if (engine::AnimationState* state = figure ? figure->animationState() : nullptr) {
            state->SetAnimation(0, pair.animationId, false);
        }
    }
    // Outside the animation checks, so a missing figure does not silence the press.
    PlayDecorationSound(pair.soundId);
}

// Named apart from the animation-with-sound's pair of the same name.
[[maybe_unused]] static const bool registeredPair = engine::ComponentRegistry::RegisterRecord<
    TouchAnimationTrigger::AnimationSoundPair>("TouchAnimationTrigger.AnimationSoundPair", [](auto& type) {
    type.Field("animationId", &TouchAnimationTrigger::AnimationSoundPair::animationId)
        .Field("soundId", &TouchAnimationTrigger::AnimationSoundPair::soundId);
});

ENGINE_REGISTER_COMPONENT(TouchAnimationTrigger, [](auto& type) {
    type.Field("skeletonAnimation", &TouchAnimationTrigger::skeletonAnimation)
        .Field("animationSoundPairs", &TouchAnimationTrigger::animationSoundPairs)
        .Field("onTouchEvent", &TouchAnimationTrigger::onTouchEvent);
});

}  // namespace kelvaro
