#pragma once
// AudioClip: one sound (WAV or Ogg) loaded by resource path ("audio/sfx/door.ogg" under the assets
// root of Resources; an absolute path is taken as it is), shared through a cache by path and
// released when the last holder lets go. Loading reads only the file's headers, for its length;
// the sound is decoded by the back end when it first plays (a streamed voice never decodes it).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace engine {

class AudioClip {
public:
    // The cached clip for `path`, loaded on first use; null, with one log line naming the file,
    // when it is missing or no usable sound. A path fails (and logs) once until the next reset.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same without the log line; `error` says why it failed.
    static std::shared_ptr<AudioClip> TryLoad(const std::string& path, std::string& error);
    // A clip with no sound that lasts `length` seconds (placeholders and tests); not cached.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float length);

    // Clips held by someone and reachable through the cache.
    static std::size_t cachedCount();
    // How many times clips were handed to a back end to decode, since the process started.
    static std::uint64_t decodeCount();

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // The file name without folder and extension ("door").
    const std::string& name() const { return _name; }
    // The resource path, "" for a silent clip.
    const std::string& path() const { return _path; }
    // Seconds, from the file's headers: the same whichever back end sounds it.
    float length() const { return static_cast<float>(_length); }

private:
    friend class AudioDevice;
    AudioClip() = default;

    // Decoded for the current back end on the first play, once more when the back end changed
    // since; a file the back end cannot decode is logged once and stays silent.
    const AudioClipData& DataForPlay();
    // The file on disk, for streaming; "" for a silent clip.
    std::string file() const;
    void ReleaseData();
    // Before the back end changes: every cached clip lets go of the old back end's data.
    static void ReleaseAllData();
    static void ForgetFailures();

    std::string _name;
    std::string _path;
    double _length = 0.0;
    AudioClipData _data;
    std::uint32_t _backendGeneration = 0;  // of the back end `_data` came from; 0 = not decoded
};

}  // namespace engine
