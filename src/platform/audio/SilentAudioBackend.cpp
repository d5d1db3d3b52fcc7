#include "platform/audio/SilentAudioBackend.h"

#include <SDL_rwops.h>

#include "platform/audio/AudioFileProbe.h"

namespace engine {

bool SilentAudioBackend::Decode(SDL_RWops* source, AudioClipData& out, std::string& error) {
    const AudioFileProbe::Result probe = AudioFileProbe::Probe(source);
    if (source) SDL_RWclose(source);
    if (!probe.ok) {
        error = probe.error;
        return false;
    }
    out.samples = nullptr;
    out.length = probe.length;
    return true;
}

}  // namespace engine
