#pragma once
// AudioService: all sound of the game by AudioId: overlapping effects, named loops and one music
// track that cross-fades when it changes, behind two switches (effects with loops, and music).
// The context binds one instance; Setup() gives it the scene object that owns the sources.

#include <memory>

#include "audio/AudioId.h"
#include "audio/AudioLocalizationId.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioClip;
}

namespace kelvaro {

class AudioServiceComponent;

class AudioService {
public:
    static constexpr const char* OBJECT_NAME = "Audio Service";

    AudioService() = default;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;
    ~AudioService();

    // The service that ran Setup() last; null before any did.
    static AudioService* instance() { return _instance; }

    // Creates the "Audio Service" object (kept across scene changes) and switches effects and
    // music on, unless this service has its object already.
    void Setup();

    bool effectsActive() const { return _effectsActive; }
    // Whatever the value, every loop stops.
    void SetEffectsActive(bool active);
    bool musicActive() const { return _musicActive; }
    // Whatever the value, the music stops.
    void SetMusicActive(bool active);

    // Effects: dropped while effects are off.
    void PlayEffect(AudioId id);
    void PlayLocalizedEffect(AudioId id, AudioLocalizationId localization);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void CancelAllEffects();

    // Loops: started only while effects are on; stopped whatever the switch.
    void PlayLoop(AudioId id);
    void StopLoop(AudioId id);
    void StopAllLoops();

    // Music: started only while music is on.
    void PlayMusic(AudioId id);
    void StopMusic();

    // Seconds of a clip for the id, picked as for playing; 0 without one or before Setup().
    float GetDuration(AudioId id, AudioLocalizationId localization = AudioLocalizationId::None);

    // Null before Setup() or after the object is gone.
    AudioServiceComponent* component() const;

private:
    static inline AudioService* _instance = nullptr;

    bool _effectsActive = false;
    bool _musicActive = false;
    engine::Ref<AudioServiceComponent> _audioServiceComponent;
};

}  // namespace kelvaro
