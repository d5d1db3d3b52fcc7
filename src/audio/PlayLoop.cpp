/*
 * Ties a named loop to the component's enabled state by forwarding each enable and disable to
 * AudioService, doing nothing when no service exists.
 */
#include "audio/PlayLoop.h"

#include "audio/AudioService.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void PlayLoop::OnEnable() {
    if (AudioService* service = AudioService::instance()) service->PlayLoop(loopId);
}

void PlayLoop::OnDisable() {
    if (AudioService* service = AudioService::instance()) service->StopLoop(loopId);
}

ENGINE_REGISTER_COMPONENT(PlayLoop, [](auto& type) { type.Field("loopId", &PlayLoop::loopId); });

}  // namespace kelvaro
