/*
 * Gives each test a fresh world, a closed device and asset roots inside its own temporary folder,
 * then helpers to step time and read the device's journal. SetUp writes the files before it
 * switches the roots, and TearDown puts the default roots back. A derived fixture that overrides
 * either has to call the base version.
 */
#pragma once
// A small audio library for the audio tests, written into a temporary asset folder: a few silent
// WAV clips of known lengths, an id with two clips, a localized clip and a sub-library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"

namespace audio_test {

constexpr float FRAME = 1.0f / 60.0f;

class AudioLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::AudioDevice::Get().Close();
        // A fixed seed makes random clip choices the same in every run.
        engine::Random::SetMasterSeed(7);
        WriteClip("click", 0.5f);
        WriteClip("jumpA", 0.3f);
        WriteClip("jumpB", 0.3f);
        WriteClip("engine", 1.0f);
        WriteClip("fire", 2.0f);
        WriteClip("talk_de", 0.5f);
        WriteClip("musicA", 4.0f);
        WriteClip("musicB", 3.0f);
        WriteClip("musicC", 5.0f);
        // The clip paths are relative to the assets root set below. MusicHouse03 is found only
        // through the sub-library, and Explosion is left out on purpose for the tests of a missing
        // clip.
        folder.Write("assets/Prefabs/Audio/AudioLibrary.json", Text(R"({"objects": [{
            "name": "AudioLibrary",
            "components": [{"type": "AudioLibrary", "fields": {
                "subLibraries": ["AudioLibrary/Extra"],
                "items": [
                    {"id": "UIButtonClickedStandard", "clip": "audio/click.wav", "volume": 0.8},
                    {"id": "Jump", "clip": "audio/jumpA.wav"},
                    {"id": "Jump", "clip": "audio/jumpB.wav"},
                    {"id": "TruckDriving", "clip": "audio/engine.wav", "volume": 0.5},
                    {"id": "FireBurning", "clip": "audio/fire.wav"},
                    {"id": "TelephoneTalk", "clip": "audio/talk_de.wav", "localization": "German"},
                    {"id": "BackgroundMusicMain", "clip": "audio/musicA.wav", "volume": 0.7},
                    {"id": "MusicHouse02", "clip": "audio/musicB.wav", "volume": 0.6}]}}],
            "children": [{"name": "Extra", "components": [{"type": "AudioLibrary", "fields": {
                "items": [{"id": "MusicHouse03", "clip": "audio/musicC.wav", "volume": 0.5}]}}]}]}]})"));
        engine::Resources::SetRoots((folder.path() / "data").string(), (folder.path() / "assets").string());
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
    }

    static void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6.5, cut to 6 frames. Without it, a
        // quotient just under a whole number would lose a frame.
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) engine::World::Get().RunFrame(FRAME);
    }
    // Refers to the live journal, so a reference to one entry may not survive the next sound.
    static const std::vector<engine::AudioJournalEntry>& Journal() { return engine::AudioDevice::Get().journal(); }
    // The journal as "clip:Event" texts, loops marked "(loop)".
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : Journal()) out.push_back(e.clip + ":" + engine::EnumName(e.event) + (e.loop ? "(loop)" : ""));
        return out;
    }
    static std::size_t Starts(const std::string& clip) {
        std::size_t n = 0;
        // The condition adds 1 when it holds and 0 otherwise.
        for (const auto& e : Journal()) n += e.clip == clip && e.event == engine::AudioJournalEntry::Event::Started;
        return n;
    }

    void WriteClip(const std::string& name, float seconds) {
        // The length becomes a sample count: 0.5 s at 22050 per second gives 11025.
        folder.Write("assets/audio/" + name + ".wav", Wav(22050, 1, 16, static_cast<std::uint32_t>(seconds * 22050)));
    }
    static Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

    // Outlives TearDown, so the roots have left the folder before it is destroyed.
    TempFolder folder;
};

}  // namespace audio_test
