#pragma once
// The one way a decoration makes a sound: through the game's audio service, silently when there
// is none (a scene viewed without the game) or the id is None.

#include "audio/AudioId.h"
#include "audio/AudioService.h"

namespace kelvaro {

inline void PlayDecorationSound(AudioId id) {
    if (id == AudioId::None) return;
    if (AudioService* service = AudioService::instance()) service->PlayEffect(id);
}

}  // namespace kelvaro
