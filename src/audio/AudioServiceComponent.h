#pragma once
// AudioServiceComponent: the scene side of the audio service, on the "Audio Service" object. It
// owns the effects source (overlapping one-shots), the music source (one looping track, streamed
// from its file, that cross-fades when it changes) and a pool of looping sources for named loops,
// and finds clips in the audio library by id.

#include <cstddef>
#include <map>
#include <memory>

#include "audio/AudioId.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioLocalizationId.h"
#include "core/pool/TemplateInstancePool.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioClip;
}

namespace kelvaro {

class AudioServiceComponent : public engine::Component {
public:
    // Seconds of each half of a music cross-fade.
    static constexpr float FADE_DURATION = 0.6f;
    static constexpr const char* AUDIO_LIBRARY_PATH = "Prefabs/Audio/AudioLibrary";
    static constexpr const char* LOOP_OBJECT_NAME = "Audio Loop";

    AudioServiceComponent();

    // One of the items for (id, localization), chosen at random; an empty item (no clip, volume 1)
    // with a warning when the library has none.
    AudioLibrary::Item GetAudioItem(AudioId id, AudioLocalizationId localization);

    // A one-shot of the id's clip on the effects source.
    void Play(AudioId id, AudioLocalizationId localization);
    void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Ends every one-shot that is sounding.
    void Stop();

    // At most one loop per id.
    void PlayLoop(AudioId id);
    void StopLoop(AudioId id);
    void StopAllLoops();
    bool IsLoopPlaying(AudioId id) const;
    std::size_t loopCount() const { return _idLoopMap.size(); }

    // Starts the id's music, cross-fading from the music playing; no clip stops the music.
    void SetBackground(AudioId id);
    // Stops the music at once, together with any cross-fade still on its way to a new track.
    void StopBackground();
    // Whether a cross-fade is on its way to a track not yet started.
    bool isSwitchPending() const { return _pendingClip != nullptr; }

    // Seconds of a clip picked as for playing; 0 when there is none.
    float GetDuration(AudioId id, AudioLocalizationId localization);

    // Null when the library template cannot be loaded.
    AudioLibrary* audioLibrary();
    engine::AudioSource* effectsSource() const { return _audioSource.Get(); }
    engine::AudioSource* backgroundSource() const { return _backgroundSource.Get(); }

    void Awake() override;

private:
    void CancelFade();
    void OnFadedOut();

    engine::Ref<AudioLibrary> _audioLibraryInternal;
    bool _libraryLoaded = false;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _backgroundSource;
    engine::Ref<TemplateInstancePool> _loopPool;
    std::map<AudioId, engine::Ref<engine::AudioSource>> _idLoopMap;
    // The track the running fade-out leads to.
    std::shared_ptr<engine::AudioClip> _pendingClip;
    float _pendingVolume = 1.0f;
    engine::SeededGenerator _random;
};

}  // namespace kelvaro
