#pragma once
// Sound files for the audio tests, written into a temporary folder: PCM WAV files, and Ogg streams
// whose pages carry real headers and positions (their audio packets are filler, so only the
// header reader can use them).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

using Bytes = std::vector<unsigned char>;

inline void PutLe(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value = i < 8 ? value >> 8 : 0) out.push_back(static_cast<unsigned char>(value & 0xFF));
}

inline void PutText(Bytes& out, const char* text) {
    for (; *text; ++text) out.push_back(static_cast<unsigned char>(*text));
}

// A tone of `frames` sample frames.
inline Bytes Wav(int rate, int channels, int bits, std::uint32_t frames) {
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels * bits / 8);
    Bytes out;
    PutText(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint64_t>(channels), 2);
    PutLe(out, static_cast<std::uint64_t>(rate), 4);
    PutLe(out, static_cast<std::uint64_t>(rate * channels * bits / 8), 4);
    PutLe(out, static_cast<std::uint64_t>(channels * bits / 8), 2);
    PutLe(out, static_cast<std::uint64_t>(bits), 2);
    PutText(out, "data");
    PutLe(out, dataBytes, 4);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const double s = 0.25 * std::sin(2.0 * 3.14159265358979 * 440.0 * f / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) out.push_back(static_cast<unsigned char>(128 + std::lround(s * 127)));
            else PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
        }
    }
    return out;
}

// One Ogg page holding one packet.
inline Bytes OggPage(std::uint8_t flags, std::int64_t granule, std::uint32_t sequence, const Bytes& packet) {
    Bytes out;
    PutText(out, "OggS");
    out.push_back(0);
    out.push_back(flags);
    PutLe(out, static_cast<std::uint64_t>(granule), 8);
    PutLe(out, 0x4b656c76u, 4);  // stream serial
    PutLe(out, sequence, 4);
    PutLe(out, 0, 4);  // checksum, which the header reader does not need
    std::vector<unsigned char> lacing(packet.size() / 255, 255);
    lacing.push_back(static_cast<unsigned char>(packet.size() % 255));
    out.push_back(static_cast<unsigned char>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), packet.begin(), packet.end());
    return out;
}

// An Ogg stream whose audio pages end at the given positions (in samples of its codec's clock).
inline Bytes Ogg(bool opus, int rate, std::uint16_t preSkip, const std::vector<std::int64_t>& granules) {
    Bytes head;
    if (opus) {
        PutText(head, "OpusHead");
        head.push_back(1);
        head.push_back(2);
        PutLe(head, preSkip, 2);
        PutLe(head, static_cast<std::uint64_t>(rate), 4);
        PutLe(head, 0, 2);
        head.push_back(0);
    } else {
        head.push_back(1);
        PutText(head, "vorbis");
        PutLe(head, 0, 4);
        head.push_back(2);
        PutLe(head, static_cast<std::uint64_t>(rate), 4);
        PutLe(head, 0, 12);
        head.push_back(0xB8);
        head.push_back(1);
    }
    Bytes file = OggPage(0x02, 0, 0, head);
    Bytes comments;
    PutText(comments, opus ? "OpusTags" : "\x03vorbis");
    const Bytes tags = OggPage(0, 0, 1, comments);
    file.insert(file.end(), tags.begin(), tags.end());
    const Bytes filler(600, 0x5A);
    for (std::size_t i = 0; i < granules.size(); ++i) {
        const auto flags = static_cast<std::uint8_t>(i + 1 == granules.size() ? 0x04 : 0);
        const Bytes page = OggPage(flags, granules[i], static_cast<std::uint32_t>(i + 2), filler);
        file.insert(file.end(), page.begin(), page.end());
    }
    return file;
}

// A temporary folder that goes away with the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-audio-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes `bytes` at `relative` (folders made as needed); the file's absolute path.
    std::string Write(const std::string& relative, const Bytes& bytes) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path _path;
};

}  // namespace audio_test
