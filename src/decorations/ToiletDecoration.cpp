/*
 * Answers a touch by picking one of two blast animations, playing it once on the fountain and then
 * playing the flush sound.
 */
#include "decorations/ToiletDecoration.h"

#include "core/utils/RandomUtils.h"
#include "decorations/DecorationSound.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro {

void ToiletDecoration::OnTouch() {
    const char* blast = RandomUtils::TrueOrFalse() ? BLAST : BLAST_DUCK;
    if (engine::SkeletonAnimation* fountain = fountainAnimation.Get()) {
        // Set on track 0, a new blast replaces one still running there. Without a fountain or its
        // state, only the sound plays.
        if (engine::AnimationState* state = fountain->animationState()) state->SetAnimation(0, blast, false);
    }
    PlayDecorationSound(AudioId::ToiletFlushing);
}

ENGINE_REGISTER_COMPONENT(ToiletDecoration, [](auto& type) {
    type.Field("fountainAnimation", &ToiletDecoration::fountainAnimation).Method("OnTouch", &ToiletDecoration::OnTouch);
});

}  // namespace kelvaro
