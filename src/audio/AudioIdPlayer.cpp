/*
 * Turns the start, enable and disable events of a scene object into requests to the audio service,
 * which does nothing here until one has run Setup.
 */
#include "audio/AudioIdPlayer.h"

#include "audio/AudioService.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void AudioIdPlayer::Play() {
    AudioService* service = AudioService::instance();
    if (!service) return;
    if (loop) service->PlayLoop(audioId);
    else service->PlayEffect(audioId);
}

void AudioIdPlayer::Start() {
    if (playOnStart) Play();
}

void AudioIdPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void AudioIdPlayer::OnDisable() {
    // Sent whatever the loop field says. Loops are keyed by id, so this also ends one that another
    // player started for the same id.
    if (AudioService* service = AudioService::instance()) service->StopLoop(audioId);
}

ENGINE_REGISTER_COMPONENT(AudioIdPlayer, [](auto& type) {
    type.Field("audioId", &AudioIdPlayer::audioId)
        .Field("playOnStart", &AudioIdPlayer::playOnStart)
        .Field("playOnEnable", &AudioIdPlayer::playOnEnable)
        .Field("loop", &AudioIdPlayer::loop)
        .Method("Play", &AudioIdPlayer::Play);
});

}  // namespace kelvaro
