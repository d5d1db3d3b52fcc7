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
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_driver = driver ? driver : "?";
    Mix_AllocateChannels(INITIAL_CHANNELS);
    backend->_owner.assign(INITIAL_CHANNELS, 0);
    backend->_gain.assign(INITIAL_CHANNELS, 0.0f);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    EndStream();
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

void MixerAudioBackend::StartStream(VoiceId voice, const std::string& file, bool loop, float gain, bool paused) {
    // The mixer has a single music stream: whatever it still sounds gives way.
    EndStream();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        Log::Warning("[AudioDevice] The mixer cannot stream {0} ({1})", file, Mix_GetError());
        return;
    }
    _music = music;
    _streamVoice = voice;
    _streamGain = gain;
    // Set before the stream starts, so that its first samples already have their level.
    ApplyStreamVolume();
    if (Mix_PlayMusic(music, loop ? -1 : 0) < 0) {
        Log::Warning("[AudioDevice] The mixer could not play {0} ({1})", file, Mix_GetError());
        EndStream();
        return;
    }
    if (paused) Mix_PauseMusic();
}

void MixerAudioBackend::ApplyStreamVolume() {
    const float volume = _streamGain * _master * MIX_MAX_VOLUME;
    _streamVolume = std::clamp(static_cast<int>(std::lround(volume)), 0, MIX_MAX_VOLUME);
    Mix_VolumeMusic(_streamVolume);
}

void MixerAudioBackend::HaltStream() {
    _streamVoice = 0;
    if (!_music) return;
    // A stream cut at an audible level would click: it fades over a tenth of a second instead (a
    // fade of the game's own, as when the music changes, has taken it to silence already).
    if (_streamVolume > 0 && Mix_PlayingMusic() && !Mix_PausedMusic()) {
        Mix_FadeOutMusic(DECLICK_MS);
    } else {
        Mix_HaltMusic();
    }
}

void MixerAudioBackend::EndStream() {
    _streamVoice = 0;
    if (!_music) return;
    // Halted first: freeing (or starting) music that still fades out would wait for the fade.
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
}

void MixerAudioBackend::Halt(VoiceId voice) {
    if (voice == _streamVoice) {
        HaltStream();
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _owner[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::Release(VoiceId voice) {
    // A stream that ended on the game clock plays out what is left; the next stream frees it.
    if (voice == _streamVoice) {
        _streamVoice = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel >= 0) _owner[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::SetGain(VoiceId voice, float gain) {
    if (voice == _streamVoice) {
        _streamGain = gain;
        ApplyStreamVolume();
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _gain[static_cast<std::size_t>(channel)] = gain;
    ApplyVolume(channel);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (voice == _streamVoice) {
        if (paused) Mix_PauseMusic();
        else Mix_ResumeMusic();
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioBackend::SetMasterGain(float gain) {
    if (gain == _master) return;
    _master = gain;
    if (_streamVoice != 0) ApplyStreamVolume();
    for (std::size_t channel = 0; channel < _owner.size(); ++channel) {
        if (_owner[channel] != 0) ApplyVolume(static_cast<int>(channel));
    }
}

}  // namespace engine
