/*
 * Checks each request to start a sound against its switch and forwards it to a component on a
 * scene object. Both switches begin off and the component reference empty, so play requests before
 * Setup do nothing. Stop requests skip the switches, and the reference is resolved on every call,
 * so calls fall away quietly once the object is gone.
 */
#include "audio/AudioService.h"

#include "audio/AudioServiceComponent.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AudioService"};

}  // namespace

AudioService::~AudioService() {
    // Another service may have run Setup since; its registration must survive the end of this one.
    if (_instance == this) _instance = nullptr;
}

AudioServiceComponent* AudioService::component() const { return _audioServiceComponent.Get(); }

void AudioService::Setup() {
    // Also true once the object was destroyed: a new one is then built and both switches go back
    // on. With a live object they keep their values.
    if (!_audioServiceComponent) {
        engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
        // The sources must outlive every scene change, whichever scene is active now.
        engine::GameObject::DontDestroyOnLoad(object);
        _audioServiceComponent = engine::Ref<AudioServiceComponent>(object->AddComponent<AudioServiceComponent>());
        _effectsActive = true;
        _musicActive = true;
    }
    _instance = this;
}

void AudioService::SetEffectsActive(bool active) {
    _effectsActive = active;
    LOG.Info("Effects active={0}", active);
    // One-shot effects already sounding play on. Loops do not come back when effects are switched
    // on; they must be asked for again.
    StopAllLoops();
}

void AudioService::SetMusicActive(bool active) {
    _musicActive = active;
    LOG.Info("Music active={0}", active);
    StopMusic();
}

void AudioService::PlayEffect(AudioId id) { PlayLocalizedEffect(id, AudioLocalizationId::None); }

void AudioService::PlayLocalizedEffect(AudioId id, AudioLocalizationId localization) {
    if (!_effectsActive) return;
    if (AudioServiceComponent* c = component()) c->Play(id, localization);
}

void AudioService::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!_effectsActive) return;
    if (AudioServiceComponent* c = component()) c->Play(clip, volume);
}

void AudioService::CancelAllEffects() {
    // Reaches the one-shot source only; loops and music have sources of their own.
    if (AudioServiceComponent* c = component()) c->Stop();
}

void AudioService::PlayLoop(AudioId id) {
    if (!_effectsActive) return;
    if (AudioServiceComponent* c = component()) c->PlayLoop(id);
}

void AudioService::StopLoop(AudioId id) {
    if (AudioServiceComponent* c = component()) c->StopLoop(id);
}

void AudioService::StopAllLoops() {
    if (AudioServiceComponent* c = component()) c->StopAllLoops();
}

void AudioService::PlayMusic(AudioId id) {
    // A track asked for while music is off is not remembered for later.
    if (!_musicActive) return;
    if (AudioServiceComponent* c = component()) c->SetBackground(id);
}

void AudioService::StopMusic() {
    if (AudioServiceComponent* c = component()) c->StopBackground();
}

float AudioService::GetDuration(AudioId id, AudioLocalizationId localization) {
    AudioServiceComponent* c = component();
    // Does not look at the switches, so a length is given even while effects are off.
    return c ? c->GetDuration(id, localization) : 0.0f;
}

}  // namespace kelvaro
