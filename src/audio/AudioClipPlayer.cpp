/*
 * Passes a clip set in the scene data straight to the audio service, either at start or when Play
 * is called.
 */
#include "audio/AudioClipPlayer.h"

#include "audio/AudioService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void AudioClipPlayer::Play() {
    // Before any service has run Setup the request is dropped, not kept for later.
    if (AudioService* service = AudioService::instance()) service->PlayClip(clip, volume);
}

void AudioClipPlayer::Start() {
    if (playOnStart) Play();
}

ENGINE_REGISTER_COMPONENT(AudioClipPlayer, [](auto& type) {
    type.Field("clip", &AudioClipPlayer::clip)
        .Field("volume", &AudioClipPlayer::volume)
        .Field("playOnStart", &AudioClipPlayer::playOnStart)
        .Method("Play", &AudioClipPlayer::Play);
});

}  // namespace kelvaro
