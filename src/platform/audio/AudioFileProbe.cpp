/*
 * Works out how long a clip lasts by checking its first twelve bytes, then rewinding and handing
 * the source to a WAV or an Ogg reader. The WAV reader lets SDL load the file and divides its
 * bytes by the byte rate; the Ogg reader loads the rest of the file and walks its pages to the
 * last position of the first stream. Every failure comes back as a Result whose ok stays false,
 * with the reason in error.
 */
#include "platform/audio/AudioFileProbe.h"

#include <SDL_audio.h>
#include <SDL_error.h>
#include <SDL_rwops.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t OGG_PAGE_HEADER = 27;
constexpr long long MAX_OGG_FILE = 256ll * 1024 * 1024;

std::uint32_t ReadLe32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint64_t ReadLe64(const unsigned char* p) {
    return std::uint64_t{ReadLe32(p)} | (std::uint64_t{ReadLe32(p + 4)} << 32);
}

AudioFileProbe::Result Fail(std::string error) {
    AudioFileProbe::Result result;
    result.error = std::move(error);
    return result;
}

}  // namespace

AudioFileProbe::Result AudioFileProbe::Probe(SDL_RWops* source) {
    if (!source) return Fail("no file");
    const long long start = SDL_RWtell(source);
    const long long size = SDL_RWsize(source);
    unsigned char magic[12] = {};
    const std::size_t got = SDL_RWread(source, magic, 1, sizeof magic);
    // Both readers parse from the file's first byte, so the bytes just read must lie ahead again.
    SDL_RWseek(source, start, RW_SEEK_SET);
    if (got >= 12 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) {
        return ProbeWav(source);
    }
    if (got >= 4 && std::memcmp(magic, "OggS", 4) == 0) return ProbeOgg(source, start, size);
    return Fail(got == 0 ? "the file is empty" : "not a WAV or Ogg file");
}

AudioFileProbe::Result AudioFileProbe::ProbeWav(SDL_RWops* source) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 0 tells SDL not to close the source, which stays the caller's.
    if (!SDL_LoadWAV_RW(source, 0, &spec, &samples, &bytes)) return Fail(SDL_GetError());
    SDL_FreeWAV(samples);
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) return Fail("a WAV file without a usable format");
    Result result;
    result.ok = true;
    // For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
    result.length = static_cast<double>(bytes) / frameBytes / spec.freq;
    return result;
}

AudioFileProbe::Result AudioFileProbe::ProbeOgg(SDL_RWops* source, long long start, long long size) {
    // SDL reports an unknown size as a negative number; the upper limit bounds the buffer, since
    // everything left is read into memory.
    if (size < 0 || size - start > MAX_OGG_FILE) return Fail("an Ogg file of unknown or excessive size");
    std::vector<unsigned char> data(static_cast<std::size_t>(size - start));
    if (SDL_RWread(source, data.data(), 1, data.size()) != data.size()) return Fail("the Ogg file could not be read");

    // Walk the pages; a file cut short ends at its last whole page.
    std::size_t at = 0;
    bool first = true;
    std::uint32_t serial = 0;
    double rate = 0.0;
    long long preSkip = 0;
    long long lastGranule = -1;
    while (at + OGG_PAGE_HEADER <= data.size() && std::memcmp(&data[at], "OggS", 4) == 0 && data[at + 4] == 0) {
        const unsigned char* page = &data[at];
        const std::size_t segments = page[26];
        if (at + OGG_PAGE_HEADER + segments > data.size()) break;
        std::size_t body = 0;
        // The segment table holds one length byte per segment: 255, 255 and 10 make a body of 520
        // and a page of 27 + 3 + 520 = 550 bytes.
        for (std::size_t i = 0; i < segments; ++i) body += page[OGG_PAGE_HEADER + i];
        const std::size_t pageSize = OGG_PAGE_HEADER + segments + body;
        if (at + pageSize > data.size()) break;
        const unsigned char* packet = page + OGG_PAGE_HEADER + segments;
        if (first) {
            // The first page chooses the stream; pages with another serial are stepped over and do
            // not affect the length.
            serial = ReadLe32(page + 14);
            if (body >= 16 && packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
                rate = ReadLe32(packet + 12);
            } else if (body >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
                rate = 48000.0;  // Opus positions count at 48 kHz whatever the input rate
                // Opus positions include these lead-in samples, which a decoder drops, so they are
                // subtracted at the end.
                preSkip = packet[10] | (packet[11] << 8);
            } else {
                return Fail("an Ogg file that holds neither Vorbis nor Opus");
            }
            first = false;
        } else if (ReadLe32(page + 14) == serial) {
            const auto granule = static_cast<long long>(ReadLe64(page + 6));
            // A position of -1 marks a page on which no packet ends; the earlier position then
            // stands.
            if (granule >= 0) lastGranule = granule;
        }
        at += pageSize;
    }
    if (first) return Fail("a damaged Ogg file");
    if (rate <= 0.0) return Fail("an Ogg file without a sample rate");
    if (lastGranule <= preSkip) return Fail("an Ogg file without sound");
    Result result;
    result.ok = true;
    // With a last position of 480312 and a pre-skip of 312, 480000 samples at 48000 Hz give 10
    // seconds.
    result.length = static_cast<double>(lastGranule > preSkip ? lastGranule - preSkip : 0) / rate;
    return result;
}

}  // namespace engine
