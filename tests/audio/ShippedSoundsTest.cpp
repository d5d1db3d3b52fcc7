// The sound files the game ships: every clip the audio library names is there and readable, and the
// music keeps its rules (Ogg Vorbis, stereo, 44.1 kHz, one to two minutes).

#include <gtest/gtest.h>

#include <SDL_rwops.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioFileProbe.h"
#include "platform/scene/Resources.h"

namespace {

namespace fs = std::filesystem;

// Channels and rate mean something only when ok is true. It stays false for a file that is too
// short or has other signatures.
struct VorbisFormat {
    bool ok = false;
    int channels = 0;
    std::uint32_t rate = 0;
};

// The identification header sits in the first Ogg page, right after the page's segment table.
VorbisFormat ReadVorbisFormat(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(512);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    VorbisFormat format;
    // A file under 512 bytes ends the read early, so gcount tells how much really arrived.
    if (in.gcount() < 64 || std::memcmp(head.data(), "OggS", 4) != 0) return format;
    // An Ogg page header has 27 bytes, the last of which counts the one-byte entries of the
    // segment table. With one segment the packet starts at 28.
    const std::size_t packet = 27 + head[26];
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) return format;
    format.ok = true;
    format.channels = head[packet + 11];
    // The rate is stored lowest byte first, so 44100 is 44 AC 00 00 in hex. Shifting the bytes
    // together works on any host byte order.
    format.rate = std::uint32_t{head[packet + 12]} | (std::uint32_t{head[packet + 13]} << 8) |
                  (std::uint32_t{head[packet + 14]} << 16) | (std::uint32_t{head[packet + 15]} << 24);
    return format;
}

engine::AudioFileProbe::Result Probe(const fs::path& file) {
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    const auto result = engine::AudioFileProbe::Probe(source);
    // A file that does not open leaves a null source, and there is nothing to close.
    if (source) SDL_RWclose(source);
    return result;
}

nlohmann::json ReadTemplate(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Parses without exceptions and allows comments. Broken or empty text comes back as a
    // discarded value, which the caller has to check.
    return nlohmann::json::parse(text.str(), nullptr, false, true);
}

fs::path Assets() {
    engine::Resources::UseDefaultRoots();
    return fs::path(engine::Resources::assetsRoot());
}

TEST(ShippedSoundsTest, EveryClipInTheLibraryIsThereAndReadable) {
    const fs::path assets = Assets();
    int clips = 0;
    // Takes every file in the folder, so each one must be a valid template.
    for (const auto& entry : fs::directory_iterator(assets / "Prefabs" / "Audio")) {
        const auto document = ReadTemplate(entry.path());
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        for (const auto& object : document["objects"]) {
            for (const auto& component : object["components"]) {
                if (!component["fields"].contains("items")) continue;
                for (const auto& item : component["fields"]["items"]) {
                    const std::string clip = item["clip"];
                    const auto probe = Probe(assets / clip);
                    EXPECT_TRUE(probe.ok) << clip << ": " << probe.error;
                    EXPECT_GT(probe.length, 0.05) << clip;
                    ++clips;
                }
            }
        }
    }
    // Keeps the test from passing when the loops found no clip to check.
    EXPECT_GT(clips, 0);
}

TEST(ShippedSoundsTest, MusicIsStereoAt44kAndOneToTwoMinutesLong) {
    const fs::path folder = Assets() / "audio" / "music";
    int tracks = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const VorbisFormat format = ReadVorbisFormat(entry.path());
        // Stops here on a file that is not Ogg Vorbis, as the fields below would be meaningless.
        ASSERT_TRUE(format.ok);
        EXPECT_EQ(format.channels, 2);
        EXPECT_EQ(format.rate, 44100u);
        const auto probe = Probe(entry.path());
        ASSERT_TRUE(probe.ok) << probe.error;
        EXPECT_GE(probe.length, 60.0);
        EXPECT_LE(probe.length, 120.0);
        ++tracks;
    }
    // The folder must hold exactly six tracks, so adding or removing one means changing this
    // number.
    EXPECT_EQ(tracks, 6);
}

}  // namespace
