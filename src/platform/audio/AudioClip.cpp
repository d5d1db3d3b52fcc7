#include "platform/audio/AudioClip.h"

#include <SDL_rwops.h>

#include <filesystem>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

struct ClipCache {
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> clips;
    std::unordered_map<std::string, std::string> failures;  // path → why, reported once
};

ClipCache& Cache() {
    // Never destroyed: clips held by statics may end after the cache would have.
    static ClipCache* cache = new ClipCache();
    return *cache;
}

std::string FullPath(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    const std::string& root = Resources::assetsRoot();
    if (root.empty() || root.back() == '/' || root.back() == '\\') return root + path;
    return root + "/" + path;
}

bool Decode(const std::string& path, AudioClipData& out, std::string& error) {
    SDL_RWops* source = SDL_RWFromFile(FullPath(path).c_str(), "rb");
    if (!source) {
        error = "the file is missing or cannot be opened";
        return false;
    }
    return AudioDevice::Get().backend().Decode(source, out, error);
}

}  // namespace

std::size_t AudioClip::cachedCount() {
    std::size_t n = 0;
    for (const auto& entry : Cache().clips) n += entry.second.expired() ? 0 : 1;
    return n;
}

std::shared_ptr<AudioClip> AudioClip::TryLoad(const std::string& path, std::string& error) {
    ClipCache& cache = Cache();
    if (path.empty()) {
        error = "no path given";
        return nullptr;
    }
    if (const auto it = cache.clips.find(path); it != cache.clips.end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    if (const auto it = cache.failures.find(path); it != cache.failures.end()) {
        error = it->second;
        return nullptr;
    }
    AudioClipData data;
    if (!Decode(path, data, error)) {
        cache.failures.emplace(path, error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_path = path;
    clip->_name = std::filesystem::path(path).stem().string();
    clip->_data = data;
    clip->_backendGeneration = AudioDevice::Get().backendGeneration();
    // Drop entries of clips nobody holds, so the table does not grow with every path ever used.
    for (auto it = cache.clips.begin(); it != cache.clips.end();) {
        it = it->second.expired() ? cache.clips.erase(it) : std::next(it);
    }
    cache.clips[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const bool reported = Cache().failures.count(path) > 0;
    std::string error;
    auto clip = TryLoad(path, error);
    if (!clip && !reported) Log::Error("[AudioClip] Cannot load audio clip {0}: {1}", path, error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float length) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_data.length = length > 0.0f ? length : 0.0;
    return clip;
}

AudioClip::~AudioClip() { ReleaseData(); }

void AudioClip::ReleaseData() {
    AudioDevice& device = AudioDevice::Get();
    if (_data.samples && _backendGeneration == device.backendGeneration()) device.backend().Free(_data);
    _data.samples = nullptr;
    _backendGeneration = 0;
}

const AudioClipData& AudioClip::DataForPlay() {
    AudioDevice& device = AudioDevice::Get();
    if (_path.empty() || _backendGeneration == device.backendGeneration()) return _data;
    // The back end changed since this clip was decoded.
    AudioClipData data;
    std::string error;
    if (Decode(_path, data, error)) {
        _data = data;
    } else {
        Log::Error("[AudioClip] Cannot load audio clip {0}: {1}", _path, error);
        _data.samples = nullptr;
    }
    _backendGeneration = device.backendGeneration();
    return _data;
}

void AudioClip::ReleaseAllData() {
    for (auto& entry : Cache().clips) {
        if (auto clip = entry.second.lock()) clip->ReleaseData();
    }
}

void AudioClip::ForgetFailures() { Cache().failures.clear(); }

}  // namespace engine
