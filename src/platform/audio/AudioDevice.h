#pragma once
// AudioDevice: the process's sound. It keeps every voice (a clip sounding once or looping) on the
// game clock, whatever the back end: a non-looping voice ends when its clip's length has played,
// paused time not counted. The back end (SDL2_mixer, or silent when headless or without a device)
// only mirrors that. A journal records what started, stopped, finished, changed volume, paused
// and resumed, so that tests and scripts can assert on what sounded.
//
// Engine-level switches: a global pause (all sound holds, e.g. while the window has no focus) and
// a global mute. Overlapping voices pass through a limiter so that they do not clip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioLimiter.h"
#include "platform/base/EnumNames.h"

namespace engine {

class AudioClip;

struct AudioJournalEntry {
    enum class Event { Started = 0, Stopped = 1, Finished = 2, VolumeChanged = 3, Paused = 4, Resumed = 5 };
    ENGINE_NESTED_ENUM_NAMES(Event, {Event::Started, "Started"}, {Event::Stopped, "Stopped"},
                             {Event::Finished, "Finished"}, {Event::VolumeChanged, "VolumeChanged"},
                             {Event::Paused, "Paused"}, {Event::Resumed, "Resumed"})

    std::string clip;  // the clip's name
    Event event = Event::Started;
    bool loop = false;
    float volume = 1.0f;  // the voice's volume after the event (before mute and limiter)
    float time = 0.0f;    // game time of the frame
    VoiceId voice = 0;
};

class AudioDevice {
public:
    enum class Output { Silent, Sound };
    // Oldest entries are dropped beyond this, so that a long run does not grow without bound.
    static constexpr std::size_t JOURNAL_LIMIT = 20000;

    static AudioDevice& Get();

    // Sound tries the sound device and falls back to silence with one log line; Silent is for
    // headless runs. Voices playing are stopped; clips are decoded again for the new back end.
    void Open(Output output);
    // Back to silence, releasing the sound device.
    void Close();
    bool isSilent() const;
    const char* backendName() const;

    // A new voice of `clip` at `volume` (0..1); 0 when there is no clip. The clip is decoded on its
    // first play, in this call; a streamed voice reads its file as it sounds instead (long music:
    // one streamed voice at a time, a new one replaces the sound of the last).
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool stream = false);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPaused(VoiceId voice, bool paused);

    // Whether the voice still exists (neither stopped nor finished); paused voices exist.
    bool IsAlive(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Seconds played of the voice's clip (within the current pass of a loop); 0 when gone.
    float Position(VoiceId voice) const;
    std::size_t voiceCount() const { return _voices.size(); }

    // All sound holds while paused; resuming continues where every voice was.
    void SetGlobalPause(bool paused);
    bool globalPause() const { return _globalPause; }
    void SetMuted(bool muted);
    bool muted() const { return _muted; }
    // The limiter's gain now (1 while the voices leave headroom).
    float limiterGain() const { return _limiter.gain(); }

    const std::vector<AudioJournalEntry>& journal() const { return _journal; }
    void ClearJournal() { _journal.clear(); }

    // Advances the voices by one frame of the game clock; run by the world at the frame's start.
    void Update();
    // Stops every voice silently, clears the journal and the switches (World::Reset).
    void Reset();

    // For AudioClip: the back end clips are decoded by, and its generation.
    AudioBackend& backend() { return *_backend; }
    std::uint32_t backendGeneration() const { return _generation; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        double position = 0.0;  // seconds played; double, so that a clip ends on the frame it should
        std::int64_t startFrame = 0;
        bool loop = false;
        bool paused = false;
    };
    void StartInBackend(const Voice& voice, bool stream);

    AudioDevice();
    void SwitchBackend(std::unique_ptr<AudioBackend> backend);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Record(const Voice& voice, AudioJournalEntry::Event event);
    void Remove(std::size_t index);
    void UpdateLoad();
    void ApplyMaster();

    std::unique_ptr<AudioBackend> _backend;
    std::uint32_t _generation = 1;
    std::vector<Voice> _voices;
    std::vector<AudioJournalEntry> _journal;
    VoiceId _nextVoice = 1;
    bool _globalPause = false;
    bool _muted = false;
    AudioLimiter _limiter;
};

}  // namespace engine
