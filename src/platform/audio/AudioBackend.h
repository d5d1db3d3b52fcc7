#pragma once
// The output behind AudioDevice: turns files into clip data and sounds voices, decoded whole or
// streamed from their file. The device keeps every voice's bookkeeping on the game clock; a back
// end only mirrors it. Two implementations: MixerAudioBackend (SDL2_mixer) and SilentAudioBackend
// (no output).

#include <cstdint>
#include <string>

struct SDL_RWops;

namespace engine {

using VoiceId = std::uint32_t;

// A clip as a back end holds it, decoded.
struct AudioClipData {
    void* samples = nullptr;  // the back end's decoded sound; null when there is nothing to sound
};

class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    virtual bool isSilent() const = 0;

    // Reads a WAV or Ogg file from `source`, which it closes in every case; false with the reason
    // when the file cannot be used.
    virtual bool Decode(SDL_RWops* source, AudioClipData& out, std::string& error) = 0;
    virtual void Free(AudioClipData& data) = 0;

    virtual void Start(VoiceId voice, const AudioClipData& data, bool loop, float gain, bool paused) = 0;
    // Sounds the file at `file` (a path on disk) as it is read, a little at a time, without
    // decoding it whole: for long music. One streamed voice at a time; a new one replaces it.
    virtual void StartStream(VoiceId voice, const std::string& file, bool loop, float gain, bool paused) = 0;
    // Silences a voice now.
    virtual void Halt(VoiceId voice) = 0;
    // The voice ended on the game clock: forget it, letting what is left of its sound ring out.
    virtual void Release(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Scales every voice: mute and the limiter.
    virtual void SetMasterGain(float gain) = 0;
};

}  // namespace engine
