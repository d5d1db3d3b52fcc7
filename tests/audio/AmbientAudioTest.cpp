/*
 * Tests the components that play sounds by themselves: single effects, loops, random background
 * sounds, a cycle of loops and sounds tied to animations. A typical test makes a component on a
 * switched-off object, sets its fields, switches it on and lets time pass with RunFor. It then
 * checks the audio device's journal, the loops that are playing or the captured log. The journal
 * grows through a whole test, so a test with several phases clears it or allows for the entries
 * already there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/AnimationWithSound.h"
#include "audio/AudioClipPlayer.h"
#include "audio/AudioIdPlayer.h"
#include "audio/AudioService.h"
#include "audio/AudioTestLibrary.h"
#include "audio/BackgroundAudio.h"
#include "audio/CycleThroughAudioLoopsController.h"
#include "audio/HomeRunningAnimationAudio.h"
#include "audio/PlayLoop.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace kelvaro;
using audio_test::FRAME;
using Event = engine::AudioJournalEntry::Event;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees the AudioService of another. The
// base SetUp runs before the service is set up.
class AmbientAudioTest : public audio_test::AudioLibraryFixture {
protected:
    void SetUp() override {
        AudioLibraryFixture::SetUp();
        service.Setup();
    }

    // A component on a switched-off object, so that its fields are set before it wakes.
    template <class T>
    T* MakeOff(const std::string& name = "Speaker") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    AudioServiceComponent* Component() const { return service.component(); }

    AudioService service;
};

// Each row gives three flags, an id and the journal expected from them. With both play flags set
// an effect sounds twice, once for enabling and once for starting, while a loop is started only
// once.
TEST_F(AmbientAudioTest, AudioIdPlayerPlaysOnStartOrEnableAsEffectOrLoop) {
    struct Case {
        bool playOnStart, playOnEnable, loop;
        AudioId id;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, false, false, AudioId::UIButtonClickedStandard, {}},
        {true, false, false, AudioId::UIButtonClickedStandard, {"click:Started"}},
        {false, true, false, AudioId::UIButtonClickedStandard, {"click:Started"}},
        {true, true, false, AudioId::UIButtonClickedStandard, {"click:Started", "click:Started"}},
        {true, false, true, AudioId::FireBurning, {"fire:Started(loop)"}},
        {true, true, true, AudioId::FireBurning, {"fire:Started(loop)"}},  // one loop per id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playOnStart << c.playOnEnable << c.loop);
        // The rows share one journal. Without this, the click from the second row would still be
        // there when the third is compared.
        engine::AudioDevice::Get().ClearJournal();
        auto* player = MakeOff<AudioIdPlayer>();
        player->audioId = c.id;
        player->playOnStart = c.playOnStart;
        player->playOnEnable = c.playOnEnable;
        player->loop = c.loop;
        player->gameObject()->SetActive(true);
        // Two frames, so that the sound for enabling and the one for starting both fall before the
        // check.
        RunFor(2 * FRAME);
        EXPECT_EQ(Events(), c.events);
        // Destroying the object must end its loop too, which leaves the count at zero for the next
        // row.
        engine::GameObject::Destroy(player->gameObject());
        RunFor(FRAME);
        EXPECT_EQ(Component()->loopCount(), 0u);
    }
}

TEST_F(AmbientAudioTest, SwitchingAnAudioIdPlayerOffStopsItsLoopWhateverTheSwitch) {
    auto* player = MakeOff<AudioIdPlayer>();
    player->audioId = AudioId::TruckDriving;
    player->loop = true;
    player->gameObject()->SetActive(true);
    player->Play();
    ASSERT_TRUE(Component()->IsLoopPlaying(AudioId::TruckDriving));
    // Another loop of the same id, started elsewhere, ends with it too: loops are by id.
    service.SetEffectsActive(false);
    // Asked of the component directly, after the service's effects were switched off.
    service.component()->PlayLoop(AudioId::TruckDriving);
    // Effects are off at this point, and the loop must still end with its object.
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(Component()->IsLoopPlaying(AudioId::TruckDriving));
    // The clip behind TruckDriving is called engine in the journal, so the last entry must be its
    // stop.
    EXPECT_EQ(Events().back(), "engine:Stopped(loop)");
}

TEST_F(AmbientAudioTest, PlayLoopSoundsWhileItsObjectIsOn) {
    auto* loop = MakeOff<PlayLoop>();
    loop->loopId = AudioId::FireBurning;
    loop->gameObject()->SetActive(true);
    EXPECT_TRUE(Component()->IsLoopPlaying(AudioId::FireBurning));
    loop->gameObject()->SetActive(false);
    EXPECT_FALSE(Component()->IsLoopPlaying(AudioId::FireBurning));

    // With effects off nothing starts, and switching effects on does not start it either.
    service.SetEffectsActive(false);
    loop->gameObject()->SetActive(true);
    EXPECT_FALSE(Component()->IsLoopPlaying(AudioId::FireBurning));
    service.SetEffectsActive(true);
    // Leaves time for a late start to show itself before the check that nothing plays.
    RunFor(0.2f);
    EXPECT_FALSE(Component()->IsLoopPlaying(AudioId::FireBurning));
    // The loop is asked for when the object is switched on, so with effects back it takes an off
    // and an on to hear it.
    loop->gameObject()->SetActive(false);
    loop->gameObject()->SetActive(true);
    EXPECT_TRUE(Component()->IsLoopPlaying(AudioId::FireBurning));
}

TEST_F(AmbientAudioTest, AudioClipPlayerPlaysItsClipAsAnEffect) {
    auto* player = MakeOff<AudioClipPlayer>();
    player->clip = engine::AudioClip::Load("audio/jumpA.wav");
    player->volume = 0.3f;
    player->playOnStart = true;
    player->gameObject()->SetActive(true);
    RunFor(FRAME);
    ASSERT_EQ(Events(), std::vector<std::string>{"jumpA:Started"});
    // The player's own volume must reach the device unchanged.
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.3f);
    service.SetEffectsActive(false);
    player->Play();
    // Still the one entry from before: with effects off, Play adds nothing to the journal.
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(AmbientAudioTest, BackgroundAudioWaitsFiveToNineSecondsBetweenSounds) {
    engine::LogCapture log;
    auto* background = MakeOff<BackgroundAudio>();
    background->backgroundSounds = {AudioId::UIButtonClickedStandard, AudioId::Jump};
    background->gameObject()->SetActive(true);
    // Even at nine seconds each, 300 seconds have room for 33 full waits, which is above the 30
    // asked for below and gives each of the five lengths many chances to turn up.
    RunFor(300.0f);
    std::vector<int> waits;
    for (const engine::LogLine& line : log.lines()) {
        // Finding the text at position 0 makes this a test for a prefix. The prefix is 13
        // characters long, so "waitingtime: 7" leaves "7" to convert.
        if (line.text.rfind("waitingtime: ", 0) == 0) waits.push_back(std::stoi(line.text.substr(13)));
    }
    ASSERT_GT(waits.size(), 30u);
    std::set<int> seen(waits.begin(), waits.end());
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));

    // Each sound follows its wait: the first comes at the first wait's end.
    std::size_t sounds = 0;
    for (const auto& e : Journal()) sounds += e.event == Event::Started;
    EXPECT_EQ(sounds, log.Count("randomIndex: "));
    // The last wait may still be running when the time is up, so one sound fewer than there are
    // waits is allowed.
    EXPECT_GE(sounds, waits.size() - 1);
    ASSERT_FALSE(Journal().empty());
    // The entry's time is compared with the wait itself, so this relies on the clock standing near
    // zero when the object is switched on.
    EXPECT_NEAR(Journal()[0].time, static_cast<float>(waits[0]), 2 * FRAME);
}

TEST_F(AmbientAudioTest, BackgroundAudioWithoutSoundsKeepsWaitingSilently) {
    engine::LogCapture log;
    auto* background = MakeOff<BackgroundAudio>();
    background->minWaitingTime = 1;
    background->maxWaitingTime = 2;
    background->gameObject()->SetActive(true);
    RunFor(5.5f);
    // The upper limit is never drawn, so a range of 1 to 2 gives waits of one second only. They
    // begin at 0, 1, 2, 3, 4 and 5 seconds, which makes six, and the extra half second keeps the
    // count away from a boundary.
    EXPECT_EQ(log.Count("waitingtime: 1"), 6u);
    EXPECT_EQ(log.Count("randomIndex: "), 0u);
    EXPECT_TRUE(Journal().empty());

    // A range with no whole second in it is mended and reported, not run every frame.
    auto* broken = MakeOff<BackgroundAudio>("Broken");
    broken->minWaitingTime = 0;
    broken->maxWaitingTime = 0;
    broken->gameObject()->SetActive(true);
    RunFor(FRAME);
    EXPECT_TRUE(log.Contains("[BackgroundAudio] Broken: minWaitingTime 0 and maxWaitingTime 0"));
    // The mended range is written back to the fields, and as its upper limit is left out it means
    // waits of one second.
    EXPECT_EQ(broken->minWaitingTime, 1);
    EXPECT_EQ(broken->maxWaitingTime, 2);
}

TEST_F(AmbientAudioTest, CycleWithoutSwitchingStaysOnOneRandomLoop) {
    auto* cycle = MakeOff<CycleThroughAudioLoopsController>();
    cycle->audioLoops = {AudioId::TruckDriving, AudioId::FireBurning};
    cycle->gameObject()->SetActive(true);
    RunFor(10.0f);
    EXPECT_EQ(Component()->loopCount(), 1u);
    // The loop is picked at random, so the test asks which one it was instead of expecting a
    // certain id.
    const AudioId playing = cycle->audioLoops[static_cast<std::size_t>(cycle->currentIndex())];
    EXPECT_TRUE(Component()->IsLoopPlaying(playing));
    // One entry in ten seconds means one start, with no stop and no second start after it.
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(AmbientAudioTest, CycleSwitchingAutomaticallyMovesOnAfterEachLoopsLength) {
    auto* cycle = MakeOff<CycleThroughAudioLoopsController>();
    cycle->audioLoops = {AudioId::TruckDriving, AudioId::FireBurning};  // 1 s and 2 s
    cycle->switchAutomatically = true;
    cycle->gameObject()->SetActive(true);
    RunFor(FRAME);
    const int first = cycle->currentIndex();
    // Six seconds are enough for either beginning. Starting with the one-second loop, starts fall
    // near 0, 1, 3 and 4 seconds; starting with the two-second loop, near 0, 2, 3 and 5.
    RunFor(6.0f);
    // Whichever it started on, the loops alternate, each for its own length.
    std::vector<std::string> starts;
    std::vector<float> times;
    for (const auto& e : Journal()) {
        if (e.event == Event::Started) {
            starts.push_back(e.clip);
            times.push_back(e.time);
        }
    }
    ASSERT_GE(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NE(starts[i], starts[i - 1]);
        // The gap before a start is the length of the loop that played before it, so the expected
        // value comes from the previous name.
        const float expected = starts[i - 1] == "engine" ? 1.0f : 2.0f;
        EXPECT_NEAR(times[i] - times[i - 1], expected, 2 * FRAME);
    }
    EXPECT_EQ(starts[0], first == 0 ? "engine" : "fire");
    EXPECT_EQ(Component()->loopCount(), 1u);

    // Asked from outside, the next state replaces the waiting step instead of adding one.
    cycle->NextState();
    cycle->NextState();
    RunFor(10.0f);
    // A waiting step left over from either call would have ten seconds to start a second loop.
    EXPECT_EQ(Component()->loopCount(), 1u);
}

TEST_F(AmbientAudioTest, CycleWithoutLoopsReportsAndDoesNothing) {
    engine::LogCapture log;
    auto* cycle = MakeOff<CycleThroughAudioLoopsController>("Radio");
    cycle->gameObject()->SetActive(true);
    RunFor(FRAME);
    // Called directly as well, since an empty list gives it no index to move to.
    cycle->NextState();
    EXPECT_TRUE(log.Contains("[CycleThroughAudioLoopsController] Radio: audioLoops is empty"));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AmbientAudioTest, HomeRunningAnimationSoundsTwoBeatsAfterPlay) {
    // Gives the id an entry in the library, with the click clip as its sound, so that the beats
    // appear in the journal.
    Component()->audioLibrary()->items.push_back(
        {AudioId::UIHomeRunningAnimation, engine::AudioClip::Load("audio/click.wav"), 1.0f, AudioLocalizationId::None});
    auto* running = engine::GameObject::Create("Runner")->AddComponent<HomeRunningAnimationAudio>();
    // Lets the clock move on first, so that the beats are shown to count from Play and not from
    // the start of the test.
    RunFor(0.5f);
    const float played = engine::Time::time();
    running->Play();
    // Long enough for the second beat, which comes 6.5 seconds after Play.
    RunFor(7.0f);
    std::vector<float> times;
    for (const auto& e : Journal()) {
        if (e.event == Event::Started) times.push_back(e.time - played);
    }
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1.5f, 2 * FRAME);
    EXPECT_NEAR(times[1], 6.5f, 2 * FRAME);

    // Switched off before the beats, the object sounds nothing.
    engine::AudioDevice::Get().ClearJournal();
    running->Play();
    // One second ends before the first beat at 1.5, and the seven seconds after switching off run
    // past the second at 6.5.
    RunFor(1.0f);
    running->gameObject()->SetActive(false);
    RunFor(7.0f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AmbientAudioTest, AnimationWithSoundWithoutAFigureReportsAndStops) {
    engine::LogCapture log;
    auto* animated = MakeOff<AnimationWithSound>("Dancer");
    // The animation and its sound are set but the figure is not, so the test expects the log line
    // and no click.
    animated->animationAndSound = {"dance", AudioId::UIButtonClickedStandard};
    animated->gameObject()->SetActive(true);
    RunFor(1.0f);
    EXPECT_TRUE(log.Contains("[AnimationWithSound] Dancer: skeletonAnimation is missing or cannot load"));
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
