/*
 * Sounds clips by asking the AudioDevice for voices and keeping their ids: one for the clip of
 * Play, and a list for one-shots that also holds each one's scale. An id of 0 means no voice. Ids
 * of sounds that ended by themselves linger until ForgetEnded drops them, so queries ask the
 * device whether a voice is still alive. Disabling and destroying the source both go through Stop.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource, [](auto& type) { AudioSource::DescribeFields(type); });

// Stop may already have run from OnDisable or OnDestroy; repeating it is harmless, because it
// clears the ids it has stopped.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClipPath(const std::string& path) { _clip = AudioClip::Load(path); }

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, so a value that is not finite becomes silence.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioDevice& device = AudioDevice::Get();
    if (_voice) device.SetVolume(_voice, _volume);
    // Each one-shot keeps its own share: a scale of 0.8 at volume 0.5 sounds at 0.4.
    for (const OneShot& shot : _oneShots) device.SetVolume(shot.voice, _volume * shot.scale);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("[AudioSource] {0} on {1} ignored: the source is switched off", what,
                 gameObject() ? gameObject()->Path() : std::string("?"));
    return false;
}

// Pause and PlayOneShot call this first, which keeps the list from growing with every one-shot
// ever played.
void AudioSource::ForgetEnded() {
    const AudioDevice& device = AudioDevice::Get();
    if (_voice && !device.IsAlive(_voice)) _voice = 0;
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(),
                                   [&device](const OneShot& shot) { return !device.IsAlive(shot.voice); }),
                    _oneShots.end());
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioDevice& device = AudioDevice::Get();
    // Clears the paused state, which would otherwise outlast the new start, and lets held
    // one-shots continue too.
    UnPause();
    if (_voice) device.Stop(_voice);
    // Without a clip the previous sound has still ended and the id is 0.
    _voice = _clip ? device.Play(_clip, _volume, loop, stream) : 0;
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Get();
    if (_voice) device.Stop(_voice);
    for (const OneShot& shot : _oneShots) device.Stop(shot.voice);
    _voice = 0;
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    ForgetEnded();
    AudioDevice& device = AudioDevice::Get();
    if (_voice) device.SetPaused(_voice, true);
    for (const OneShot& shot : _oneShots) device.SetPaused(shot.voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    AudioDevice& device = AudioDevice::Get();
    if (_voice) device.SetPaused(_voice, false);
    for (const OneShot& shot : _oneShots) device.SetPaused(shot.voice, false);
    _paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    ForgetEnded();
    // The scale has no upper limit here, so 2 at volume 0.5 asks the device for a gain of 1.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const VoiceId voice = AudioDevice::Get().Play(clip, _volume * scale, false);
    // An id of 0 means that nothing started, so there is nothing to track.
    if (voice) _oneShots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Get();
    if (_voice && device.IsAlive(_voice) && !device.IsPaused(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [&device](const OneShot& shot) {
        return device.IsAlive(shot.voice) && !device.IsPaused(shot.voice);
    });
}

float AudioSource::time() const { return _voice ? AudioDevice::Get().Position(_voice) : 0.0f; }

void AudioSource::Awake() {
    // A scene document sets the volume directly.
    if (!(_volume >= 0.0f && _volume <= 1.0f)) {
        // The negated range test above also catches NaN. A finite value is clamped, so 1.7 becomes
        // 1, while one that is not finite becomes full volume, unlike in SetVolume.
        const float fixed = std::isfinite(_volume) ? std::clamp(_volume, 0.0f, 1.0f) : 1.0f;
        Log::Warning("[AudioSource] Volume {0} of {1} is outside 0..1; using {2}", _volume, gameObject()->Path(),
                     fixed);
        _volume = fixed;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

Tween TweenVolume(AudioSource* source, float end, float duration) {
    if (!source) {
        Log::Error("[TweenVolume] No audio source to fade");
        return Tween();
    }
    // Both callbacks test this reference on each call, so once it is empty they read 0 and set
    // nothing instead of touching a destroyed source.
    const Ref<AudioSource> ref(source);
    return TweenFloat(
        source, [ref] { return ref ? ref->GetVolume() : 0.0f; },
        [ref](float volume) {
            if (ref) ref->SetVolume(volume);
        },
        end, duration);
}

}  // namespace engine
