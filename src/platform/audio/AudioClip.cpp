/*
 * Hands out shared sounds by path and puts off decoding them. A load looks in a table of weak
 * references, then in a table of known failures, and only then opens the file to read its length;
 * the samples wait until AudioDevice asks for them through DataForPlay. Decoded data carries the
 * generation of the back end that made it, which decides whether it may be reused or freed.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_rwops.h>

#include <filesystem>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFileProbe.h"
#include "platform/base/Log.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

// Both tables are keyed by the path as the caller wrote it, so two spellings of one file make two
// clips. An expired entry stays in `clips` until a later load sweeps it out.
struct ClipCache {
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> clips;
    std::unordered_map<std::string, std::string> failures;  // path → why, reported once
};

ClipCache& Cache() {
    // Never destroyed: clips held by statics may end after the cache would have.
    static ClipCache* cache = new ClipCache();
    return *cache;
}

// With the root "data", "sfx/a.ogg" becomes "data/sfx/a.ogg". An empty root leaves the path
// relative to the working directory.
std::string FullPath(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    const std::string& root = Resources::assetsRoot();
    if (root.empty() || root.back() == '/' || root.back() == '\\') return root + path;
    return root + "/" + path;
}

SDL_RWops* Open(const std::string& path, std::string& error) {
    SDL_RWops* source = SDL_RWFromFile(FullPath(path).c_str(), "rb");
    if (!source) error = "the file is missing or cannot be opened";
    return source;
}

// Reads the length from the headers; the samples are left for the first play.
bool Probe(const std::string& path, double& length, std::string& error) {
    SDL_RWops* source = Open(path, error);
    if (!source) return false;
    const AudioFileProbe::Result probe = AudioFileProbe::Probe(source);
    SDL_RWclose(source);
    if (!probe.ok) {
        error = probe.error;
        return false;
    }
    length = probe.length;
    return true;
}

std::uint64_t decodes = 0;

// Every decode of a file goes through here, so that decodeCount() sees them all.
bool DecodeFile(const std::string& path, AudioClipData& out, std::string& error) {
    // Counted before the file is opened, so an attempt that finds no file counts too.
    ++decodes;
    SDL_RWops* source = Open(path, error);
    return source && AudioDevice::Get().backend().Decode(source, out, error);
}

}  // namespace

std::size_t AudioClip::cachedCount() {
    std::size_t n = 0;
    for (const auto& entry : Cache().clips) n += entry.second.expired() ? 0 : 1;
    return n;
}

std::uint64_t AudioClip::decodeCount() { return decodes; }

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
    double length = 0.0;
    if (!Probe(path, length, error)) {
        // Later calls get the same reason without touching the disk, until ForgetFailures.
        cache.failures.emplace(path, error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_path = path;
    clip->_name = std::filesystem::path(path).stem().string();
    clip->_length = length;
    // Drop entries of clips nobody holds, so the table does not grow with every path ever used.
    for (auto it = cache.clips.begin(); it != cache.clips.end();) {
        it = it->second.expired() ? cache.clips.erase(it) : std::next(it);
    }
    cache.clips[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Asked before TryLoad, which records the failure itself: asked afterwards, even a first
    // failure would look reported. One first met through TryLoad counts as reported too.
    const bool reported = Cache().failures.count(path) > 0;
    std::string error;
    auto clip = TryLoad(path, error);
    if (!clip && !reported) Log::Error("[AudioClip] Cannot load audio clip {0}: {1}", path, error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float length) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_length = length > 0.0f ? length : 0.0;
    return clip;
}

AudioClip::~AudioClip() { ReleaseData(); }

// Frees the samples only through the back end that made them; those of an older generation are
// just dropped. Generation 0 matches no back end at first, as the device counts from 1, so the
// next play decodes again.
void AudioClip::ReleaseData() {
    AudioDevice& device = AudioDevice::Get();
    if (_data.samples && _backendGeneration == device.backendGeneration()) device.backend().Free(_data);
    _data.samples = nullptr;
    _backendGeneration = 0;
}

const AudioClipData& AudioClip::DataForPlay() {
    AudioDevice& device = AudioDevice::Get();
    if (_path.empty() || _backendGeneration == device.backendGeneration()) return _data;
    ReleaseData();
    // Stamped before the decode, so that a file that fails is tried and logged once per back end
    // and not on every play.
    _backendGeneration = device.backendGeneration();
    std::string error;
    if (!DecodeFile(_path, _data, error)) {
        _data.samples = nullptr;
        Log::Error("[AudioClip] Cannot load audio clip {0}: {1}", _path, error);
    }
    return _data;
}

std::string AudioClip::file() const { return _path.empty() ? std::string() : FullPath(_path); }

void AudioClip::ReleaseAllData() {
    for (auto& entry : Cache().clips) {
        // The lock keeps the clip alive while its data is released.
        if (auto clip = entry.second.lock()) clip->ReleaseData();
    }
}

void AudioClip::ForgetFailures() { Cache().failures.clear(); }

}  // namespace engine
