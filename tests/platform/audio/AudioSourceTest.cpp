/*
 * Plays silent clips of known length through audio sources and checks what the audio device writes
 * to its journal. A test builds a source, starts sounds on it, moves the world on by simulated
 * frames of fixed length, then compares positions, voice counts and the order of journal entries.
 * The frame on which a clip ends can therefore be worked out beforehand. The world and the device
 * are shared by the whole process, so the fixture puts both back before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

using namespace engine;
using Event = AudioJournalEntry::Event;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    // Tests read the journal from index 0 and expect its times to count from 0, so nothing may be
    // left over from the test before.
    void SetUp() override {
        World::Get().Reset();
        AudioDevice::Get().Close();
    }
    void TearDown() override { World::Get().Reset(); }

    // Rounds to the nearest whole frame. 0.45 s is 27 frames, and without the added 0.5 a float
    // quotient just under 27 would be cut to 26.
    static void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) World::Get().RunFrame(FRAME);
    }
    // Tests that search the log for a source pass a name of their own, since the name is what they
    // look for.
    static AudioSource* MakeSource(const std::string& name = "Speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    // Hands out the device's own list, so the same index can mean another entry after
    // ClearJournal.
    static const std::vector<AudioJournalEntry>& Journal() { return AudioDevice::Get().journal(); }
    // The journal as "clip:Event" texts, for whole-sequence comparisons.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : Journal()) out.push_back(e.clip + ":" + EnumName(e.event));
        return out;
    }

    // At 60 frames a second door lasts 30 frames, bell 60 and hum 15. Changing a length shifts the
    // expected times and event orders in the tests below.
    std::shared_ptr<AudioClip> door = AudioClip::CreateSilent("door", 0.5f);
    std::shared_ptr<AudioClip> bell = AudioClip::CreateSilent("bell", 1.0f);
    std::shared_ptr<AudioClip> hum = AudioClip::CreateSilent("hum", 0.25f);
};

TEST_F(AudioSourceTest, NonLoopingClipFinishesOnTheGameClock) {
    AudioSource* source = MakeSource();
    source->SetClip(door);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.45f);
    EXPECT_TRUE(source->isPlaying());
    // The position is a sum of 27 float steps, so it is compared with a tolerance.
    EXPECT_NEAR(source->time(), 0.45f, 1e-4);
    // Three more frames make 30, exactly the length of door, so the clip must end on this last
    // frame and not one later.
    RunFor(0.05f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 0u);
    ASSERT_EQ(Events(), (std::vector<std::string>{"door:Started", "door:Finished"}));
    EXPECT_EQ(Journal()[0].time, 0.0f);
    EXPECT_NEAR(Journal()[1].time, 0.5f, 1e-4);
    EXPECT_FALSE(Journal()[1].loop);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAcrossItsLength) {
    AudioSource* source = MakeSource();
    source->SetClip(hum);
    source->loop = true;
    source->SetVolume(0.6f);
    source->Play();
    // 24 frames: one full pass of 15 and 9 frames of the next, which gives 9 / 60 = 0.15 s.
    RunFor(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.15f, 1e-3);  // into its second pass
    RunFor(3.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), hum->length());
    // Passing the loop point writes nothing to the journal: a loop is one start, however many
    // passes it makes.
    ASSERT_EQ(Events(), std::vector<std::string>{"hum:Started"});
    EXPECT_TRUE(Journal()[0].loop);
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.6f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Events(), (std::vector<std::string>{"hum:Started", "hum:Stopped"}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnItsOwn) {
    AudioSource* source = MakeSource();
    source->SetVolume(0.5f);
    source->PlayOneShot(door, 1.0f);
    source->PlayOneShot(bell, 0.5f);
    source->PlayOneShot(door, 2.0f);  // scaled past full volume: capped
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 3u);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(Journal().size(), 3u);
    // A one-shot starts at the source's volume times its own scale: 0.5 * 1.0, 0.5 * 0.5 and 0.5 *
    // 2.0.
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(Journal()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(Journal()[2].volume, 1.0f);
    // Playing the same clip twice takes two separate voices; the second does not replace the
    // first.
    EXPECT_NE(Journal()[0].voice, Journal()[2].voice);

    // Both doors end at 0.5 s, which leaves only the bell. A one-shot alone is enough for
    // isPlaying to stay true.
    RunFor(0.5f);
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Events(), (std::vector<std::string>{"door:Started", "bell:Started", "door:Started", "door:Finished",
                                                  "door:Finished", "bell:Finished"}));
}

TEST_F(AudioSourceTest, VolumeReachesEverySoundOfTheSource) {
    AudioSource* source = MakeSource();
    source->SetClip(bell);
    source->loop = true;
    source->Play();
    source->PlayOneShot(door, 0.5f);
    AudioDevice::Get().ClearJournal();
    source->SetVolume(0.4f);
    // The source's own clip is updated before its one-shots. The one-shot keeps its scale, so it
    // lands at 0.4 * 0.5 = 0.2.
    ASSERT_EQ(Events(), (std::vector<std::string>{"bell:VolumeChanged", "door:VolumeChanged"}));
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Journal()[1].volume, 0.2f);

    // Out of range: clamped; the same volume again: no entry.
    source->SetVolume(3.0f);
    source->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    // Two entries from 0.4 and two from the clamped 3.0. The call with 1.0 finds the volume
    // already there and adds none.
    EXPECT_EQ(Journal().size(), 4u);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShots) {
    AudioSource* source = MakeSource();
    source->SetClip(bell);
    source->Play();
    source->PlayOneShot(door);
    // Shorter than both clips, so each is still sounding when Play is called again.
    RunFor(0.3f);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    // The old voice is stopped before the new one starts, and the door has no entry beyond its
    // start. The two voices left are the new bell and the door.
    EXPECT_EQ(Events(), (std::vector<std::string>{"bell:Started", "door:Started", "bell:Stopped", "bell:Started"}));
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 2u);
}

TEST_F(AudioSourceTest, VolumeFadesThroughATween) {
    AudioSource* source = MakeSource();
    source->SetClip(hum);
    source->loop = true;
    source->Play();
    // Drops the Started entry, so that the loop below meets volume changes only.
    AudioDevice::Get().ClearJournal();
    bool faded = false;
    // The clip loops because hum lasts 0.25 s and would otherwise end before the 0.6 s fade does.
    TweenVolume(source, 0.0f, 0.6f).WithEase(Ease::Linear).WhenComplete([&faded] { faded = true; });
    RunFor(0.3f);
    // 18 of 36 frames into a linear fade from 1 to 0.
    EXPECT_NEAR(source->GetVolume(), 0.5f, 1e-3);
    RunFor(0.3f);
    EXPECT_TRUE(faded);
    EXPECT_EQ(source->GetVolume(), 0.0f);
    // Every step reached the voice, downwards only.
    ASSERT_GE(Journal().size(), 30u);
    for (std::size_t i = 1; i < Journal().size(); ++i) {
        EXPECT_EQ(Journal()[i].event, Event::VolumeChanged);
        EXPECT_LT(Journal()[i].volume, Journal()[i - 1].volume);
    }

    // A fade cancelled half-way stays where it was.
    TweenVolume(source, 1.0f, 1.0f).WithEase(Ease::Linear);
    RunFor(0.5f);
    // The count is 1 because the finished first fade is no longer among the source's tweens.
    EXPECT_EQ(KillTweensOf(source), 1);
    RunFor(0.5f);
    EXPECT_NEAR(source->GetVolume(), 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingStopsTheSounds) {
    AudioSource* switched = MakeSource("Switched");
    switched->SetClip(hum);
    switched->loop = true;
    switched->Play();
    switched->gameObject()->SetActive(false);
    // The stop is journalled within SetActive itself, as no frame has run yet.
    EXPECT_EQ(Events(), (std::vector<std::string>{"hum:Started", "hum:Stopped"}));

    // Switched off, it refuses to play, with one line naming the object.
    LogCapture log;
    switched->Play();
    EXPECT_EQ(log.Count("Switched"), 1u);
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 0u);

    AudioSource* destroyed = MakeSource("Destroyed");
    destroyed->SetClip(hum);
    destroyed->loop = true;
    destroyed->Play();
    destroyed->PlayOneShot(bell);
    AudioDevice::Get().ClearJournal();
    GameObject::Destroy(destroyed->gameObject());
    // The checks wait for one frame, so they do not demand that the sounds stop inside Destroy.
    // Neither sound could end by itself in that time: hum loops and bell lasts a second.
    World::Get().RunFrame(FRAME);
    EXPECT_EQ(Events(), (std::vector<std::string>{"hum:Stopped", "bell:Stopped"}));
    EXPECT_EQ(AudioDevice::Get().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverSwitchedOn) {
    GameObject* object = GameObject::Create("Radio");
    // Switched off before the component is added, so the clip and flags can be set before the
    // source is first switched on. Setting playOnAwake alone starts nothing.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(hum);
    source->loop = true;
    source->playOnAwake = true;
    EXPECT_TRUE(Journal().empty());
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // Each switch-on starts the clip anew; it does not resume the sound that the switch-off
    // stopped.
    EXPECT_EQ(Events(), (std::vector<std::string>{"hum:Started", "hum:Stopped", "hum:Started"}));
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySoundAndResumeContinues) {
    AudioSource* source = MakeSource();
    source->SetClip(bell);
    source->Play();
    AudioSource* held = MakeSource("Held");
    held->SetClip(hum);
    held->loop = true;
    held->Play();
    // Held is paused by its own call before the global pause, to show that the two kinds of pause
    // are kept apart.
    held->Pause();
    RunFor(0.5f);

    AudioDevice& device = AudioDevice::Get();
    device.ClearJournal();
    device.SetGlobalPause(true);
    RunFor(2.0f);
    // The position stays at 0.5 s through two seconds of frames. Paused sounds keep their voices,
    // so both still count.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    EXPECT_EQ(device.voiceCount(), 2u);
    // A sound started during the pause waits for the resume as well.
    source->PlayOneShot(door);
    // Twice the length of door. Its voice is still there afterwards, so its time did not run
    // either.
    RunFor(1.0f);
    EXPECT_EQ(device.voiceCount(), 3u);

    device.SetGlobalPause(false);
    RunFor(0.45f);
    EXPECT_NEAR(source->time(), 0.95f, 1e-4);
    // Bell had 0.5 s left and door its full 0.5 s, so both end within these 0.55 s after the
    // resume, bell first in the journal.
    RunFor(0.1f);
    EXPECT_FALSE(source->isPlaying());
    // The source paused on its own stays paused.
    EXPECT_TRUE(held->isPaused());
    EXPECT_FALSE(held->isPlaying());
    // Hum is absent: a source already paused by itself gets no entry from the global pause or from
    // its end.
    EXPECT_EQ(Events(), (std::vector<std::string>{"bell:Paused", "door:Started", "door:Paused", "bell:Resumed",
                                                  "door:Resumed", "bell:Finished", "door:Finished"}));
    held->UnPause();
    EXPECT_TRUE(held->isPlaying());
}

TEST_F(AudioSourceTest, PauseAndUnPauseOfOneSource) {
    AudioSource* source = MakeSource();
    source->SetClip(door);
    source->Play();
    RunFor(0.2f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole clip, so a pause that let time run on would have finished it.
    RunFor(1.0f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    source->UnPause();
    // 12 frames before the pause and 18 after it make the 30 of door.
    RunFor(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Events(), (std::vector<std::string>{"door:Started", "door:Paused", "door:Resumed", "door:Finished"}));
}

TEST_F(AudioSourceTest, MuteSilencesWithoutChangingWhatPlays) {
    AudioSource* source = MakeSource();
    source->SetClip(door);
    AudioDevice::Get().SetMuted(true);
    source->Play();
    EXPECT_TRUE(AudioDevice::Get().muted());
    EXPECT_TRUE(source->isPlaying());
    // A muted clip still uses up its time and ends when it should, and muting leaves no entry of
    // its own.
    RunFor(0.5f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"door:Started", "door:Finished"}));
    // Resetting the world also lifts the mute, so it cannot carry over into a later test.
    World::Get().Reset();
    EXPECT_FALSE(AudioDevice::Get().muted());
}

TEST_F(AudioSourceTest, LimiterTurnsManyOverlappingSoundsDown) {
    AudioSource* source = MakeSource();
    AudioDevice& device = AudioDevice::Get();
    source->PlayOneShot(door);
    EXPECT_EQ(device.limiterGain(), 1.0f) << "one sound at full volume keeps its level";
    for (int i = 0; i < 9; ++i) source->PlayOneShot(door);
    // Ten full-scale sounds fit the headroom at once, not a frame later.
    EXPECT_LE(device.limiterGain() * 10.0f, AudioLimiter::HEADROOM + 1e-4f);
    RunFor(0.5f);
    EXPECT_EQ(device.voiceCount(), 0u);
    // The gain comes back over a while, not in one jump.
    const float afterEnd = device.limiterGain();
    EXPECT_LT(afterEnd, 1.0f);
    // One release period is enough to come back to exactly 1, not merely near it.
    RunFor(AudioLimiter::RELEASE_SECONDS);
    EXPECT_EQ(device.limiterGain(), 1.0f);
}

TEST_F(AudioSourceTest, SourceWithoutClipStaysSilent) {
    LogCapture log;
    AudioSource* source = MakeSource();
    source->SetClipPath("audio/sfx/missing-door.ogg");
    // The same missing path is set twice on purpose: the failure may be logged only once.
    source->SetClipPath("audio/sfx/missing-door.ogg");
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(log.Count("audio/sfx/missing-door.ogg"), 1u);
    // Neither playing without a clip nor a null one-shot may reach the device.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
