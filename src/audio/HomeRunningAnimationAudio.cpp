/*
 * Schedules one sound effect twice from a single call to Play().
 */
#include "audio/HomeRunningAnimationAudio.h"

#include "audio/AudioService.h"
#include "core/utils/ComponentExtensions.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {
namespace {

void PlayBeat() {
    if (AudioService* service = AudioService::instance()) service->PlayEffect(AudioId::UIHomeRunningAnimation);
}

}  // namespace

void HomeRunningAnimationAudio::Play() {
    ComponentExtensions::ExecuteDelayed(this, FIRST_BEAT_DELAY, PlayBeat);
    // Both delays count from the call to Play(), not from each other, so the beats sound 5 seconds
    // apart (1.5 and 6.5).
    ComponentExtensions::ExecuteDelayed(this, SECOND_BEAT_DELAY, PlayBeat);
}

ENGINE_REGISTER_COMPONENT(HomeRunningAnimationAudio,
                          [](auto& type) { type.Method("Play", &HomeRunningAnimationAudio::Play); });

}  // namespace kelvaro
