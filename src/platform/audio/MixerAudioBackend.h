#pragma once
// The back end over SDL2_mixer: 44.1 kHz stereo, one mixer channel per sounding voice (the
// channels grow when many one-shots overlap). Music is a looping voice like any other, so that it
// cross-fades by volume.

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

    // Opens the sound device; null with the reason when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    const char* name() const override { return "mixer"; }
    bool isSilent() const override { return false; }
    const std::string& driver() const { return _driver; }

    bool Decode(SDL_RWops* source, AudioClipData& out, std::string& error) override;
    void Free(AudioClipData& data) override;

    void Start(VoiceId voice, const AudioClipData& data, bool loop, float gain, bool paused) override;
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

    std::string _driver;
    int _frequency = FREQUENCY;
    int _frameBytes = 4;
    float _master = 1.0f;
    bool _exhaustedLogged = false;
    std::vector<VoiceId> _owner;  // per mixer channel; 0 = free (or ringing out)
    std::vector<float> _gain;     // per mixer channel
};

}  // namespace engine
