#include "audio/AudioServiceComponent.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/pool/TemplateInstancePool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/TweenManager.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AudioServiceComponent"};

}  // namespace

namespace {

// The copy the loop pool makes: a switched-off object with a looping source.
engine::TemplateHandle LoopTemplate() {
    static const engine::TemplateHandle handle = [] {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"objects": [{
            "name": "Audio Loop", "active": false,
            "components": [{"type": "AudioSource", "fields": {"loop": true}}]}]})"));
        return std::make_shared<const engine::Template>("Audio Loop", "Audio Loop (built in)", document);
    }();
    return handle;
}

}  // namespace

AudioServiceComponent::AudioServiceComponent() : _random("AudioServiceComponent") {}

void AudioServiceComponent::Awake() {
    audioLibrary();

    // The mixer here has no effect chains, so the music and loop sources need nothing to bypass.
    _audioSource = engine::Ref<engine::AudioSource>(gameObject()->AddComponent<engine::AudioSource>());
    engine::AudioSource* background = gameObject()->AddComponent<engine::AudioSource>();
    background->loop = true;
    // A track runs a minute and more: read from its file as it plays rather than decoded whole.
    background->stream = true;
    _backgroundSource = engine::Ref<engine::AudioSource>(background);

    TemplateInstancePool* pool = gameObject()->AddComponent<TemplateInstancePool>();
    pool->shouldUpdateName = false;
    pool->sourceTemplate = LoopTemplate();
    _loopPool = engine::Ref<TemplateInstancePool>(pool);
}

AudioLibrary* AudioServiceComponent::audioLibrary() {
    if (!_libraryLoaded) {
        _libraryLoaded = true;
        if (engine::GameObject* instance = engine::Instantiate(AUDIO_LIBRARY_PATH, transform())) {
            _audioLibraryInternal = engine::Ref<AudioLibrary>(instance->GetComponent<AudioLibrary>());
            if (!_audioLibraryInternal) {
                LOG.Error("{0} has no AudioLibrary", AUDIO_LIBRARY_PATH);
            }
        }
    }
    return _audioLibraryInternal.Get();
}

AudioLibrary::Item AudioServiceComponent::GetAudioItem(AudioId id, AudioLocalizationId localization) {
    if (const AudioLibrary* library = audioLibrary()) {
        std::vector<const AudioLibrary::Item*> matches;
        for (const AudioLibrary::Item& item : library->items) {
            if (item.id == id && item.localization == localization) matches.push_back(&item);
        }
        if (!matches.empty()) return *matches[static_cast<std::size_t>(_random.Range(0, static_cast<int>(matches.size())))];
    }
    LOG.Warning("Could not find audio clip for id={0} localization={1}", id,
                         localization);
    return AudioLibrary::Item{};
}

void AudioServiceComponent::Play(AudioId id, AudioLocalizationId localization) {
    LOG.Info("Requested to play {0}", id);
    const AudioLibrary::Item item = GetAudioItem(id, localization);
    if (!item.clip) return;
    LOG.Info("Found clip for id={0} duration={1}", id, item.clip->length());
    Play(item.clip, item.volume);
}

void AudioServiceComponent::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip, volume);
}

void AudioServiceComponent::Stop() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    LOG.Info("Stopping audio source currentClipName={0}",
                      source->clip() ? source->clip()->name() : std::string("-"));
    source->Stop();
}

bool AudioServiceComponent::IsLoopPlaying(AudioId id) const {
    const auto it = _idLoopMap.find(id);
    return it != _idLoopMap.end() && it->second;
}

void AudioServiceComponent::PlayLoop(AudioId id) {
    if (IsLoopPlaying(id)) return;
    const AudioLibrary::Item item = GetAudioItem(id, AudioLocalizationId::None);
    if (!item.clip) return;
    TemplateInstancePool* pool = _loopPool.Get();
    engine::GameObject* object = pool ? pool->Get() : nullptr;
    engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    LOG.Info("Starting loop id={0}", id);
    // Kept under the service, so that the loop outlives the scene that asked for it.
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->SetActive(true);
    source->SetClip(item.clip);
    source->SetVolume(item.volume);
    source->Play();
    _idLoopMap[id] = engine::Ref<engine::AudioSource>(source);
}

void AudioServiceComponent::StopLoop(AudioId id) {
    const auto it = _idLoopMap.find(id);
    if (it == _idLoopMap.end()) return;
    LOG.Info("Stopping loop id={0}", id);
    if (engine::AudioSource* source = it->second.Get()) {
        source->Stop();
        if (TemplateInstancePool* pool = _loopPool.Get()) pool->Return(source->gameObject());
    }
    _idLoopMap.erase(it);
}

void AudioServiceComponent::StopAllLoops() {
    std::vector<AudioId> ids;
    ids.reserve(_idLoopMap.size());
    for (const auto& entry : _idLoopMap) ids.push_back(entry.first);
    for (AudioId id : ids) StopLoop(id);
}

void AudioServiceComponent::CancelFade() {
    if (engine::AudioSource* background = _backgroundSource.Get()) engine::KillTweensOf(background);
    _pendingClip = nullptr;
}

void AudioServiceComponent::SetBackground(AudioId id) {
    const AudioLibrary::Item item = GetAudioItem(id, AudioLocalizationId::None);
    engine::AudioSource* background = _backgroundSource.Get();
    if (!item.clip || !background) {
        StopBackground();
        return;
    }
    if (!background->isPlaying()) {
        CancelFade();
        background->SetClip(item.clip);
        background->SetVolume(item.volume);
        background->Play();
        return;
    }
    if (background->clip() == item.clip) {
        // Asked again for the track that is fading out: the newest request wins, so it comes back.
        if (_pendingClip) {
            CancelFade();
            engine::TweenVolume(background, item.volume, FADE_DURATION);
        }
        return;
    }
    // The cross-fade goes through silence: out on the game clock, the old track stopped once silent,
    // the new one started silent and faded in. The mixer streams one track at a time, and a second
    // track overlapping on a channel would have to be decoded whole, which streaming is there to
    // avoid; stopping and starting only at silence keeps the switch free of clicks.
    CancelFade();
    _pendingClip = item.clip;
    _pendingVolume = item.volume;
    const engine::Ref<AudioServiceComponent> self(this);
    engine::TweenVolume(background, 0.0f, FADE_DURATION).WhenComplete([self] {
        if (self) self->OnFadedOut();
    });
}

void AudioServiceComponent::OnFadedOut() {
    engine::AudioSource* background = _backgroundSource.Get();
    std::shared_ptr<engine::AudioClip> clip = std::move(_pendingClip);
    _pendingClip = nullptr;
    if (!background || !clip) return;
    background->SetClip(std::move(clip));
    background->Play();
    engine::TweenVolume(background, _pendingVolume, FADE_DURATION);
}

void AudioServiceComponent::StopBackground() {
    CancelFade();
    engine::AudioSource* background = _backgroundSource.Get();
    if (background && background->isPlaying()) background->Stop();
}

float AudioServiceComponent::GetDuration(AudioId id, AudioLocalizationId localization) {
    const AudioLibrary::Item item = GetAudioItem(id, localization);
    return item.clip ? item.clip->length() : 0.0f;
}

ENGINE_REGISTER_COMPONENT(AudioServiceComponent, [](auto&) {});

}  // namespace kelvaro
