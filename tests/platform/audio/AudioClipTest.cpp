/*
 * Tests audio clips from file to loudspeaker: reading lengths from headers, refusing bad files,
 * sharing clips by path, setting sources from scene documents, and playing through the mixer. Test
 * files are generated into a temporary folder. Each test starts with the audio device closed,
 * where sources still play on the game clock without sound. Tests that need the mixer open it on
 * SDL's dummy driver and are skipped when that fails.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <SDL_stdinc.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFileProbe.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneLoader.h"

#include "platform/audio/AudioTestFiles.h"

using namespace engine;
using namespace audio_test;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    // Closing the device first puts the test on the silent back end, even if an earlier test
    // opened the mixer.
    void SetUp() override {
        World::Get().Reset();
        AudioDevice::Get().Close();
    }
    void TearDown() override {
        AudioDevice::Get().Close();
        World::Get().Reset();
    }
    TempFolder folder;
};

TEST_F(AudioClipTest, LengthComesFromTheFileHeaders) {
    struct Case {
        std::string name;
        Bytes bytes;
        double seconds;
    };
    // The page positions are running totals of samples. With the last page damaged, the length
    // must come from the one before it: 44100 / 44100 is 1.0 s instead of 1.5 s.
    Bytes truncated = Ogg(false, 44100, 0, {22050, 44100, 66150});
    truncated.resize(truncated.size() - 100);  // the last page is cut off
    // WAV length is frames over rate whatever the channels or bits: 88200 / 44100 is 2.0 s. The
    // page marked -1 has no position and is passed over, leaving 48000 / 32000, or 1.5 s. Opus
    // positions count at 48 kHz whatever rate the header names, and the pre-skip comes off: (48312
    // - 312) / 48000 is 1.0 s.
    const std::vector<Case> cases = {
        {"wav 22050 Hz mono 16 bit", Wav(22050, 1, 16, 11025), 0.5},
        {"wav 44100 Hz stereo 8 bit", Wav(44100, 2, 8, 88200), 2.0},
        {"wav 48000 Hz stereo 16 bit", Wav(48000, 2, 16, 12000), 0.25},
        {"vorbis", Ogg(false, 44100, 0, {22050, 44100, 66150}), 1.5},
        {"vorbis with unset position on a page", Ogg(false, 32000, 0, {16000, -1, 48000}), 1.5},
        {"opus with pre-skip", Ogg(true, 44100, 312, {24312, 48312}), 1.0},
        {"vorbis cut short", truncated, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ending .snd belongs to no format, so the reader has to tell the format from the
        // contents.
        const std::string file = folder.Write(c.name + ".snd", c.bytes);
        const auto clip = AudioClip::Load(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->path(), file);
    }
}

TEST_F(AudioClipTest, UnusableFilesLogOnceAndGiveNoClip) {
    struct Case {
        std::string name;
        std::optional<Bytes> bytes;  // none: the file is missing
        std::string reason;
    };
    Bytes png;
    PutText(png, "\x89PNG\r\n\x1a\n not a sound");
    Bytes flac;
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the F
    // of FLAC would become part of the escape.
    PutText(flac, "\x7F" "FLAC and more");
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "missing"},
        {"empty", Bytes{}, "empty"},
        {"png", png, "not a WAV or Ogg file"},
        {"ogg without pages", Bytes{'O', 'g', 'g', 'S', 1, 2, 3}, "damaged Ogg"},
        {"ogg of another codec", OggPage(0x02, 0, 0, flac), "neither Vorbis nor Opus"},
        {"ogg without audio pages", Ogg(false, 44100, 0, {}), "without sound"},
        {"wav without samples", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "WAV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string relative = "audio/sfx/" + c.name + ".ogg";
        // The missing case gets a path in the same folder, but nothing is written there.
        const std::string file = c.bytes ? folder.Write(relative, *c.bytes) : (folder.path() / relative).string();
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(file), nullptr);
        // The second load fails again but must add no line, so a sound asked for over and over
        // does not flood the log.
        EXPECT_EQ(AudioClip::Load(file), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(file), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(AudioClipTest, ClipsAreSharedByPathAndReleasedWhenUnused) {
    const std::string file = folder.Write("door.wav", Wav(22050, 1, 16, 2205));
    // Clips are counted from here, so any that are already cached do not matter.
    const std::size_t before = AudioClip::cachedCount();
    auto first = AudioClip::Load(file);
    auto second = AudioClip::Load(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(AudioClip::cachedCount(), before + 1);

    // A playing voice holds its clip too.
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(first);
    // A weak pointer observes the clip without keeping it alive. Once both shared pointers are
    // gone, the playing voice is the last owner, and stopping it must free the clip and its place
    // in the cache.
    std::weak_ptr<AudioClip> watch = first;
    first.reset();
    second.reset();
    EXPECT_FALSE(watch.expired());
    source->Stop();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(AudioClip::cachedCount(), before);
}

TEST_F(AudioClipTest, ResourcePathsStartAtTheAssetRoot) {
    folder.Write("assets/audio/sfx/door.wav", Wav(22050, 1, 16, 22050));
    Resources::SetRoots((folder.path() / "data").string(), (folder.path() / "assets").string());
    const auto clip = AudioClip::Load("audio/sfx/door.wav");
    // Restored before the first assertion, because a failed ASSERT leaves the test at once and
    // later tests would then look in the temporary folder.
    Resources::UseDefaultRoots();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "door");
    // The clip keeps the path it was asked for, not the full path it was found under.
    EXPECT_EQ(clip->path(), "audio/sfx/door.wav");
    EXPECT_NEAR(clip->length(), 1.0, 1e-6);
}

TEST_F(AudioClipTest, SceneDocumentsSetTheSourceFields) {
    const std::string file = folder.Write("hum.wav", Wav(22050, 1, 16, 22050));
    LogCapture log;
    const std::string text = R"([
        {"name": "Hum", "components": [{"type": "AudioSource", "fields":
            {"clip": ")" + file + R"(", "volume": 0.25, "loop": true, "playOnAwake": true}}]},
        {"name": "Broken", "components": [{"type": "AudioSource", "fields": {"clip": "audio/none.ogg"}}]}
    ])";
    const auto roots = SceneLoader::LoadText(text, "scenes/AudioFields.json");
    ASSERT_EQ(roots.size(), 2u);
    auto* hum = roots[0]->GetComponent<AudioSource>();
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->loop);
    EXPECT_FLOAT_EQ(hum->GetVolume(), 0.25f);
    EXPECT_TRUE(hum->isPlaying());
    const auto& journal = AudioDevice::Get().journal();
    // One entry, from Hum, which plays on waking; Broken neither asks to play nor has a clip.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].clip, "hum");
    EXPECT_TRUE(journal[0].loop);
    EXPECT_FLOAT_EQ(journal[0].volume, 0.25f);

    // The missing clip is named with its document, object and field; the source stays silent.
    ASSERT_EQ(log.Count("audio/none.ogg"), 1u);
    // IndexOf can be used as an index because the assertion above has shown that the line exists.
    const std::string line = log.lines()[static_cast<std::size_t>(log.IndexOf("audio/none.ogg"))].text;
    EXPECT_NE(line.find("scenes/AudioFields.json"), std::string::npos) << line;
    EXPECT_NE(line.find("Broken"), std::string::npos) << line;
    EXPECT_NE(line.find("clip"), std::string::npos) << line;
    auto* broken = roots[1]->GetComponent<AudioSource>();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->clip(), nullptr);
    broken->Play();
    EXPECT_FALSE(broken->isPlaying());
}

// Sound through the mixer on SDL's dummy driver, for the tests below; false when it cannot open.
bool OpenMixer(LogCapture& log) {
    // Must come before Open, since SDL reads the variable when its audio starts. The last argument
    // replaces a value that is already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::Get().Open(AudioDevice::Output::Sound);
    if (AudioDevice::Get().isSilent()) return false;
    EXPECT_TRUE(log.Contains("dummy"));
    return true;
}

// The mixer back end on SDL's dummy driver: decoding through SDL2_mixer and real channels.
TEST_F(AudioClipTest, MixerBackEndDecodesAndPlaysOnTheDummyDriver) {
    const std::string file = folder.Write("beep.wav", Wav(22050, 1, 16, 11025));
    // Loaded while the device is closed, so the mixer later meets a clip that it did not load
    // itself.
    auto silentClip = AudioClip::Load(file);
    ASSERT_NE(silentClip, nullptr);

    LogCapture log;
    if (!OpenMixer(log)) GTEST_SKIP() << "no dummy audio driver: " << log.lines().back().text;
    EXPECT_STREQ(AudioDevice::Get().backendName(), "mixer");

    // Decoded again for the mixer, converted to 44.1 kHz stereo: the length stays.
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(silentClip);
    source->loop = true;
    source->Play();
    // The tolerance is wider than for header lengths, as conversion to another rate may shift the
    // end by a few samples.
    EXPECT_NEAR(silentClip->length(), 0.5, 1e-3);
    for (int i = 0; i < 40; ++i) source->PlayOneShot(silentClip);  // more voices than the first channels
    // With the loop and 40 one-shots sounding together, the limiter has to bring the mix down to
    // less than a tenth.
    EXPECT_LT(AudioDevice::Get().limiterGain(), 0.1f);
    World::Get().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(log.Contains("Cannot load")) << "the mixer decodes what the header reader accepted";

    AudioDevice::Get().Close();
    EXPECT_TRUE(AudioDevice::Get().isSilent());
    // After closing, the same source must still play, now on the game clock alone.
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioClipTest, TheMixerDecodesAClipOnItsFirstPlayOnly) {
    LogCapture log;
    if (!OpenMixer(log)) GTEST_SKIP() << "no dummy audio driver";
    const std::uint64_t before = AudioClip::decodeCount();
    // Two seconds long, so the first play is still sounding when the channels are counted after
    // the second.
    auto beep = AudioClip::Load(folder.Write("beep.wav", Wav(22050, 1, 16, 44100)));
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->length(), 2.0, 1e-6);
    EXPECT_EQ(AudioClip::decodeCount(), before) << "loading reads the headers only";

    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(beep);
    EXPECT_EQ(AudioClip::decodeCount(), before + 1);
    // Mix_Playing(-1) counts the busy channels of the whole mixer.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the first play sounds at once";
    source->PlayOneShot(beep);
    EXPECT_EQ(AudioClip::decodeCount(), before + 1);
    EXPECT_EQ(Mix_Playing(-1), 2);

    // Headers the reader accepts over samples the mixer cannot decode: one line, then silence that
    // still keeps its time on the game clock.
    auto filler = AudioClip::Load(folder.Write("filler.ogg", Ogg(false, 44100, 0, {22050, 44100})));
    ASSERT_NE(filler, nullptr);
    // Loading the filler logs nothing because its headers are sound; the failure can only appear
    // at the first play.
    ASSERT_FALSE(log.Contains("filler.ogg"));
    source->PlayOneShot(filler);
    source->PlayOneShot(filler);
    // Two plays give a single line: the failed decode is remembered, not tried and reported again.
    EXPECT_EQ(log.Count("[AudioClip] Cannot load audio clip"), 1u);
    EXPECT_EQ(log.Count("filler.ogg"), 1u);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Two beeps and two fillers are four voices, although only the beeps hold mixer channels.
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 4u);
}

TEST_F(AudioClipTest, AStreamedSourceSoundsThroughTheMusicStreamWithoutDecoding) {
    LogCapture log;
    if (!OpenMixer(log)) GTEST_SKIP() << "no dummy audio driver";
    // Twenty seconds of sound, so the stream cannot run out during the checks below.
    auto tune = AudioClip::Load(folder.Write("tune.wav", Wav(22050, 1, 16, 22050 * 20)));
    ASSERT_NE(tune, nullptr);
    const std::uint64_t before = AudioClip::decodeCount();
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(tune);
    music->loop = true;
    music->stream = true;
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_EQ(AudioClip::decodeCount(), before) << "a streamed clip is never decoded whole";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no channel holds the music";
    // SDL_mixer's volume runs from 0 to 128, so 0.5 is 64 and the 0.25 set later is 32. Passing -1
    // asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    // Volume, the global pause and mute reach the stream as they reach channels.
    music->SetVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    AudioDevice::Get().SetGlobalPause(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    AudioDevice::Get().SetGlobalPause(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    AudioDevice::Get().SetMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    AudioDevice::Get().SetMuted(false);
    // Muting must leave the source's own volume alone, so 32 comes back and not the full 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);

    // Stopped while audible, it fades out briefly instead of cutting; played again at
    // once, the fade gives way rather than holding up the frame.
    music->Stop();
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    music->Play();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    World::Get().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(music->isPlaying());

    // A file the mixer cannot stream says so; the voice keeps the game clock as a silent one.
    auto filler = AudioClip::Load(folder.Write("filler.ogg", Ogg(false, 44100, 0, {22050, 44100})));
    music->SetClip(filler);
    music->Play();
    EXPECT_EQ(log.Count("[AudioDevice] The mixer cannot stream"), 1u);
    // The new clip takes over the source's voice, so the old tune must not go on sounding when the
    // new one cannot be streamed.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(music->isPlaying());
    // A failed stream must not fall back on decoding the whole clip either.
    EXPECT_EQ(AudioClip::decodeCount(), before);
}

}  // namespace
