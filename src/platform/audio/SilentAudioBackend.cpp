#include "platform/audio/SilentAudioBackend.h"

#include <SDL_rwops.h>

namespace engine {

bool SilentAudioBackend::Decode(SDL_RWops* source, AudioClipData& out, std::string& error) {
    if (!source) {
        error = "no file";
        return false;
    }
    // Nothing sounds, so nothing is decoded: the clip's length came from its headers.
    SDL_RWclose(source);
    out.samples = nullptr;
    return true;
}

}  // namespace engine
