/*
 * A trigger plays the sound and, if blocking is asked for, closes the input until a delayed call
 * of the sound's length opens it again.
 */
#include "decorations/PlayEffectOnTrigger.h"

#include "audio/AudioService.h"
#include "decorations/DecorationSound.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void PlayEffectOnTrigger::OnTrigger() {
    if (!_acceptingInput) return;
    PlayDecorationSound(effectId);
    if (!blockInputWhilePlaying) return;
    AudioService* service = AudioService::instance();
    // Without an audio service there is no sound to wait for, so the delay is zero.
    const float length = service ? service->GetDuration(effectId) : 0.0f;
    _acceptingInput = false;
    _unblock = engine::InvokeDelayed(this, length, [this] { _acceptingInput = true; });
}

// Switched off its wait is dropped: it comes back ready for a touch.
void PlayEffectOnTrigger::OnDisable() {
    // A call left pending could end the block of a later sound too early.
    engine::Cancel(_unblock);
    _acceptingInput = true;
}

ENGINE_REGISTER_COMPONENT(PlayEffectOnTrigger, [](auto& type) {
    type.Field("effectId", &PlayEffectOnTrigger::effectId)
        .Field("blockInputWhilePlaying", &PlayEffectOnTrigger::blockInputWhilePlaying)
        .Method("OnTrigger", &PlayEffectOnTrigger::OnTrigger);
});

}  // namespace kelvaro
