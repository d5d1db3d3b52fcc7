#pragma once
// The back end over SDL2_mixer: 44.1 kHz stereo, one mixer channel per sounding voice (the
// channels grow when many one-shots overlap), decoded into memory on first play. A streamed voice
// (music) goes through the mixer's single music stream instead, read from its file as it plays;
// its volume follows the voice like a channel's, so that the game's fades reach it.

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;
    static constexpr int CHUNK_FRAMES = 1024;
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;
    // The fade that stands in for a hard cut when a stream stops at an audible level. The mixer
    // steps a stream's volume once per buffer (about 23 ms), so the fade spans a few buffers to make
    // its last step a small one; still short enough to be heard as stopping at once.
    static constexpr int DECLICK_MS = 120;

    // Opens the sound device; null with the reason when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    const char* name() const override { return "mixer"; }
    bool isSilent() const override { return false; }
    const std::string& driver() const { return _driver; }

    bool Decode(SDL_RWops* source, AudioClipData& out, std::string& error) override;
    void Free(AudioClipData& data) override;

    void Start(VoiceId voice, const AudioClipData& data, bool loop, float gain, bool paused) override;
    void StartStream(VoiceId voice, const std::string& file, bool loop, float gain, bool paused) override;
    void Halt(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetMasterGain(float gain) override;

private:
    MixerAudioBackend() = default;
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();
    void ApplyVolume(int channel);
    void ApplyStreamVolume();
    // Stops the stream's sound (declicked) but keeps it until the next stream or the end.
    void HaltStream();
    // Stops and frees the stream at once.
    void EndStream();

    std::string _driver;
    float _master = 1.0f;
    bool _exhaustedLogged = false;
    std::vector<VoiceId> _owner;  // per mixer channel; 0 = free (or ringing out)
    std::vector<float> _gain;     // per mixer channel
    Mix_Music* _music = nullptr;  // the stream, sounding or ringing out
    VoiceId _streamVoice = 0;     // the voice the stream sounds; 0 once it ended or stopped
    float _streamGain = 0.0f;
    int _streamVolume = 0;  // in the mixer's steps
};

}  // namespace engine
