#pragma once
// Reads the length of a WAV or Ogg (Vorbis or Opus) file from its headers, without a sound
// device: what the silent back end knows of a clip.

#include <string>

struct SDL_RWops;

namespace engine {

class AudioFileProbe {
public:
    struct Result {
        bool ok = false;
        double length = 0.0;  // seconds
        std::string error;    // why the file cannot be used, when not ok
    };

    // Reads from the current position of `source`; does not close it.
    static Result Probe(SDL_RWops* source);

private:
    static Result ProbeWav(SDL_RWops* source);
    static Result ProbeOgg(SDL_RWops* source, long long start, long long size);
};

}  // namespace engine
