/*
 * Keeps the list of voices and moves them along on the game clock. Calls such as Play and Stop
 * update the list, the back end and the journal together, then sum the playing volumes for the
 * limiter, whose gain becomes the master gain. Update advances the positions and ends the voices
 * that have played their length. Back ends are exchanged through SwitchBackend, which raises the
 * generation that tells clips to decode again.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/object/EngineSystems.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

namespace engine {

AudioDevice& AudioDevice::Get() {
    // Never destroyed: sources may stop their voices while the world is torn down at exit.
    static AudioDevice* device = new AudioDevice();
    return *device;
}

// Starting silent means `_backend` is never null, even before Open.
AudioDevice::AudioDevice() : _backend(std::make_unique<SilentAudioBackend>()) {}

void InstallAudio(World& world) {
    world.AddPhaseHandler(FramePhase::Input, [] { AudioDevice::Get().Update(); });
    world.AddResetHandler([] { AudioDevice::Get().Reset(); });
}

void AudioDevice::Open(Output output) {
    // A device opened before is released first; the mixer opens only once at a time.
    SwitchBackend(std::make_unique<SilentAudioBackend>());
    if (output == Output::Silent) {
        Log::Info("[AudioDevice] Sound is silent: headless run");
        return;
    }
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        // The silent back end is already in place, so nothing more is needed to fall back.
        Log::Warning("[AudioDevice] No sound device could be opened ({0}); the game goes on silently", error);
        return;
    }
    // The driver's name is read before the move below empties `mixer`.
    Log::Info("[AudioDevice] Sound through the mixer on audio driver {0}", mixer->driver());
    SwitchBackend(std::move(mixer));
}

void AudioDevice::Close() {
    if (!_backend->isSilent()) SwitchBackend(std::make_unique<SilentAudioBackend>());
}

bool AudioDevice::isSilent() const { return _backend->isSilent(); }
const char* AudioDevice::backendName() const { return _backend->name(); }

// The order matters: voices are halted and clip data is freed while the old back end and its
// generation still stand, since ReleaseData frees only on a matching generation. The new back end
// is then given the current master gain, mute included. A first Open with sound passes here twice,
// taking the generation from 1 to 3.
void AudioDevice::SwitchBackend(std::unique_ptr<AudioBackend> backend) {
    while (!_voices.empty()) Stop(_voices.back().id);
    // Clip data belongs to the back end that decoded it.
    AudioClip::ReleaseAllData();
    _backend = std::move(backend);
    ++_generation;
    ApplyMaster();
}

AudioDevice::Voice* AudioDevice::Find(VoiceId voice) {
    for (Voice& v : _voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId voice) const {
    for (const Voice& v : _voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

VoiceId AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool stream) {
    if (!clip) return 0;
    Voice voice;
    voice.id = _nextVoice++;
    // Id 0 means no voice, so the counter skips it when it wraps.
    if (_nextVoice == 0) _nextVoice = 1;
    voice.clip = clip;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.loop = loop;
    voice.startFrame = Time::frameCount();
    _voices.push_back(voice);
    StartInBackend(voice, stream);
    Record(voice, AudioJournalEntry::Event::Started);
    // The voice was started held, and this entry pairs with the Resumed one written when the
    // global pause ends.
    if (_globalPause) Record(voice, AudioJournalEntry::Event::Paused);
    UpdateLoad();
    return voice.id;
}

void AudioDevice::StartInBackend(const Voice& voice, bool stream) {
    // A silent clip has no file to stream and takes the ordinary way. Streaming never calls
    // DataForPlay, so the file is not decoded whole.
    if (stream && !voice.clip->path().empty()) {
        _backend->StartStream(voice.id, voice.clip->file(), voice.loop, voice.volume, _globalPause);
    } else {
        _backend->Start(voice.id, voice.clip->DataForPlay(), voice.loop, voice.volume, _globalPause);
    }
}

void AudioDevice::Stop(VoiceId voice) {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (_voices[i].id != voice) continue;
        _backend->Halt(voice);
        // Recorded before Remove, which destroys the voice being read.
        Record(_voices[i], AudioJournalEntry::Event::Stopped);
        Remove(i);
        UpdateLoad();
        return;
    }
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    // Clamped before the comparison: asking 1.5 of a voice at 1.0 is no change and leaves no
    // journal entry.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!v || v->volume == volume) return;
    v->volume = volume;
    _backend->SetGain(voice, volume);
    Record(*v, AudioJournalEntry::Event::VolumeChanged);
    UpdateLoad();
}

void AudioDevice::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    // Kept even under the global pause, because SetGlobalPause reads it on resuming to decide
    // which voices sound again.
    v->paused = paused;
    // Under the global pause the voice is held either way.
    if (_globalPause) return;
    _backend->SetPaused(voice, paused);
    Record(*v, paused ? AudioJournalEntry::Event::Paused : AudioJournalEntry::Event::Resumed);
    UpdateLoad();
}

bool AudioDevice::IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }

bool AudioDevice::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

float AudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioDevice::SetGlobalPause(bool paused) {
    if (_globalPause == paused) return;
    _globalPause = paused;
    for (const Voice& v : _voices) {
        if (v.paused) continue;
        _backend->SetPaused(v.id, paused);
        Record(v, paused ? AudioJournalEntry::Event::Paused : AudioJournalEntry::Event::Resumed);
    }
    UpdateLoad();
}

void AudioDevice::SetMuted(bool muted) {
    _muted = muted;
    ApplyMaster();
}

void AudioDevice::Record(const Voice& voice, AudioJournalEntry::Event event) {
    if (_journal.size() >= JOURNAL_LIMIT) {
        // At 20000 entries the oldest 10000 go at once, so the costly shift of the rest is rare.
        _journal.erase(_journal.begin(), _journal.begin() + static_cast<std::ptrdiff_t>(JOURNAL_LIMIT / 2));
    }
    _journal.push_back({voice.clip->name(), event, voice.loop, voice.volume, Time::time(), voice.id});
}

void AudioDevice::Remove(std::size_t index) {
    // Erased in place, so that voices keep their start order (and the journal its order of ends).
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
}

// The load is the sum of the volumes now sounding: voices at 1.0 and 0.5 beside a paused one at
// 0.8 give 1.5, and the global pause gives 0.
void AudioDevice::UpdateLoad() {
    float load = 0.0f;
    if (!_globalPause) {
        for (const Voice& v : _voices) load += v.paused ? 0.0f : v.volume;
    }
    _limiter.SetLoad(load);
    ApplyMaster();
}

void AudioDevice::ApplyMaster() { _backend->SetMasterGain(_muted ? 0.0f : _limiter.gain()); }

void AudioDevice::Update() {
    // Runs even when paused or without voices, so the gain can keep moving; the last line of this
    // method passes it on.
    _limiter.Update(Time::deltaTime());
    if (!_globalPause && !_voices.empty()) {
        const double deltaTime = Time::deltaTime();
        const std::int64_t frame = Time::frameCount();
        bool ended = false;
        // The index moves on only past voices that stay, since Remove shifts the next one into the
        // same place.
        for (std::size_t i = 0; i < _voices.size();) {
            Voice& v = _voices[i];
            // A voice started during this frame has not played yet.
            if (v.paused || v.startFrame == frame) {
                ++i;
                continue;
            }
            v.position += deltaTime;
            const double length = v.clip->length();
            if (v.loop) {
                // The overshoot carries into the next pass: in a 2 second loop, 1.95 plus a frame
                // of 0.1 gives 0.05. A length of zero is kept out because fmod would return NaN.
                if (length > 0.0) v.position = std::fmod(v.position, length);
                ++i;
                continue;
            }
            if (v.position < length) {
                ++i;
                continue;
            }
            v.position = length;
            // Release lets the tail ring out where Halt would cut it. It and Record come before
            // Remove, after which `v` no longer refers to this voice.
            _backend->Release(v.id);
            Record(v, AudioJournalEntry::Event::Finished);
            Remove(i);
            ended = true;
        }
        if (ended) UpdateLoad();
    }
    ApplyMaster();
}

// Halts directly and not through Stop, which would write journal entries. The back end and decoded
// clips are kept, and `_nextVoice` runs on, so an id held from before the reset does not soon
// match a new voice.
void AudioDevice::Reset() {
    for (const Voice& v : _voices) _backend->Halt(v.id);
    _voices.clear();
    _journal.clear();
    _globalPause = false;
    _muted = false;
    _limiter.Reset();
    ApplyMaster();
    // Files that failed before are tried, and may be logged, again.
    AudioClip::ForgetFailures();
}

}  // namespace engine
