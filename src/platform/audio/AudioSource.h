#pragma once
// AudioSource: the component that sounds clips. Play sounds its clip (once, or looping); one-shots
// overlap freely beside it. The volume scales everything the source sounds, at once, so that a
// fade of the volume fades its one-shots too. Switching the source off or destroying it stops
// its sounds.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    bool loop = false;
    // Play whenever the source is switched on.
    bool playOnAwake = false;
    // The clip of Play is streamed from its file as it sounds, never decoded whole: for long
    // music, one such source at a time. One-shots are decoded either way.
    bool stream = false;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    // The clip at a resource path ("audio/sfx/door.ogg"); a file that cannot be used is logged
    // once and leaves the source without a clip, silent.
    void SetClipPath(const std::string& path);

    // 0..1; applies to every sound of the source now.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);

    // Sounds the clip from its start, ending what it sounded before; resumes a paused source.
    void Play();
    // Ends every sound of the source, one-shots included.
    void Stop();
    // Holds the sounds playing now; UnPause continues them.
    void Pause();
    void UnPause();
    // Sounds `clip` once at volume × `volumeScale`, over whatever else plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // Something of the source sounds and is not paused by Pause (a non-looping clip stops at its
    // end). The device's global pause leaves it true: the sounds are held, not ended.
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Seconds played of the clip started by Play (within the current pass of a loop).
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The fields scene documents set: "clip" (a resource path), "volume", "loop", "playOnAwake",
    // "stream".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("clip", &AudioSource::_clip)
            .Field("volume", &AudioSource::_volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("stream", &AudioSource::stream);
    }

private:
    struct OneShot {
        VoiceId voice = 0;
        float scale = 1.0f;
    };

    bool CanPlay(const char* what) const;
    void ForgetEnded();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _paused = false;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
};

// Fades the source's volume to `end` over `duration` seconds: a tween tied to the source, so that
// KillTweensOf(source) cancels it and it drops silently with the source.
Tween TweenVolume(AudioSource* source, float end, float duration);

}  // namespace engine
