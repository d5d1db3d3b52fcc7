#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace engine {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Chunks from Ogg files go through the mixer's Ogg decoder, which must be loaded first.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning("[AudioDevice] Ogg files cannot be decoded ({0})", Mix_GetError());
    }
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, CHUNK_FRAMES) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    int frequency = FREQUENCY;
    Uint16 format = AUDIO_S16SYS;
    int channels = OUTPUT_CHANNELS;
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->_frequency = frequency > 0 ? frequency : FREQUENCY;
    backend->_frameBytes = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_driver = driver ? driver : "?";
    Mix_AllocateChannels(INITIAL_CHANNELS);
    backend->_owner.assign(INITIAL_CHANNELS, 0);
    backend->_gain.assign(INITIAL_CHANNELS, 0.0f);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Decode(SDL_RWops* source, AudioClipData& out, std::string& error) {
    if (!source) {
        error = "no file";
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    out.samples = chunk;
    // The chunk is converted to the device's format, so its bytes count the device's frames.
    out.length = static_cast<double>(chunk->alen) / _frameBytes / _frequency;
    return true;
}

void MixerAudioBackend::Free(AudioClipData& data) {
    // Freeing a chunk also halts any channel still ringing out with it.
    if (data.samples) Mix_FreeChunk(static_cast<Mix_Chunk*>(data.samples));
    data.samples = nullptr;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto it = std::find(_owner.begin(), _owner.end(), voice);
    return it == _owner.end() ? -1 : static_cast<int>(it - _owner.begin());
}

int MixerAudioBackend::FreeChannel() {
    const int count = static_cast<int>(_owner.size());
    for (int channel = 0; channel < count; ++channel) {
        if (_owner[static_cast<std::size_t>(channel)] == 0 && !Mix_Playing(channel)) return channel;
    }
    if (count < MAX_CHANNELS) {
        const int grown = std::min(MAX_CHANNELS, count * 2);
        Mix_AllocateChannels(grown);
        _owner.resize(static_cast<std::size_t>(grown), 0);
        _gain.resize(static_cast<std::size_t>(grown), 0.0f);
        return count;
    }
    // Cut short a sound that is only ringing out before refusing a new one.
    for (int channel = 0; channel < count; ++channel) {
        if (_owner[static_cast<std::size_t>(channel)] == 0) return channel;
    }
    return -1;
}

void MixerAudioBackend::ApplyVolume(int channel) {
    const float volume = _gain[static_cast<std::size_t>(channel)] * _master * MIX_MAX_VOLUME;
    Mix_Volume(channel, std::clamp(static_cast<int>(std::lround(volume)), 0, MIX_MAX_VOLUME));
}

void MixerAudioBackend::Start(VoiceId voice, const AudioClipData& data, bool loop, float gain, bool paused) {
    if (!data.samples) return;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!_exhaustedLogged) {
            Log::Warning("[AudioDevice] All {0} mixer channels are busy; further sounds stay silent", MAX_CHANNELS);
            _exhaustedLogged = true;
        }
        return;
    }
    _owner[static_cast<std::size_t>(channel)] = voice;
    _gain[static_cast<std::size_t>(channel)] = gain;
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(data.samples), loop ? -1 : 0) < 0) {
        Log::Warning("[AudioDevice] The mixer could not play a sound ({0})", Mix_GetError());
        _owner[static_cast<std::size_t>(channel)] = 0;
        return;
    }
    if (paused) Mix_Pause(channel);
}

void MixerAudioBackend::Halt(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _owner[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::Release(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) _owner[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::SetGain(VoiceId voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _gain[static_cast<std::size_t>(channel)] = gain;
    ApplyVolume(channel);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioBackend::SetMasterGain(float gain) {
    if (gain == _master) return;
    _master = gain;
    for (std::size_t channel = 0; channel < _owner.size(); ++channel) {
        if (_owner[channel] != 0) ApplyVolume(static_cast<int>(channel));
    }
}

}  // namespace engine
