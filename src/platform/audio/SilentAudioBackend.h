#pragma once
// The back end without output, used headless and whenever no sound device opens. Clips are never
// decoded (their lengths come from their headers); the device's bookkeeping and journal say what
// would have sounded.

#include "platform/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    bool isSilent() const override { return true; }

    bool Decode(SDL_RWops* source, AudioClipData& out, std::string& error) override;
    void Free(AudioClipData& data) override { data.samples = nullptr; }

    void Start(VoiceId, const AudioClipData&, bool, float, bool) override {}
    void StartStream(VoiceId, const std::string&, bool, float, bool) override {}
    void Halt(VoiceId) override {}
    void Release(VoiceId) override {}
    void SetGain(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetMasterGain(float) override {}
};

}  // namespace engine
