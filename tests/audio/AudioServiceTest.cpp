/*
 * Checks the audio service by what the audio device records. A test makes requests on
 * AudioService, steps the world with RunFor, then compares the device's journal, its voice count,
 * the log or the component's sources with what the request should have caused. The journal grows
 * through a test, so expectations cover everything since its start unless the test clears it. Most
 * tests run with the device closed, one fixture opens it on SDL's dummy driver to send music
 * through SDL_mixer, and the last one leaves the temporary library for the default asset roots.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <SDL_stdinc.h>

#include <set>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "audio/AudioTestLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace kelvaro;
using audio_test::FRAME;
using Event = engine::AudioJournalEntry::Event;

namespace {

class AudioServiceTest : public audio_test::AudioLibraryFixture {
protected:
    // The base goes first because it writes the library and sets the resource roots that Setup
    // then works from. A failed assertion here keeps the test body from running, so the tests use
    // component() without a null check of their own.
    void SetUp() override {
        AudioLibraryFixture::SetUp();
        service.Setup();
        ASSERT_NE(service.component(), nullptr);
    }

    // Asks the component each time rather than keeping a pointer. It needs a service that has been
    // set up.
    engine::AudioSource* Music() const { return service.component()->backgroundSource(); }

    // Destroyed with the fixture, after TearDown has already reset the world, so the service
    // outlives that reset.
    AudioService service;
};

TEST_F(AudioServiceTest, SetupMakesOneServiceObjectAndSwitchesOn) {
    AudioServiceComponent* first = service.component();
    // Off differs from the state after a first Setup, so a second Setup that restored the defaults
    // would show below.
    service.SetEffectsActive(false);
    service.Setup();
    EXPECT_EQ(service.component(), first);
    EXPECT_FALSE(service.effectsActive());  // a second Setup leaves the switches alone
    EXPECT_EQ(AudioService::instance(), &service);
    EXPECT_TRUE(service.musicActive());
    EXPECT_EQ(service.component()->gameObject()->name(), "Audio Service");
    // One source loops for the music and one does not, for the effects. Loops started by id get
    // further sources of their own when they play.
    EXPECT_EQ(service.component()->gameObject()->GetComponents<engine::AudioSource>().size(), 2u);
    EXPECT_TRUE(Music()->loop);
    EXPECT_FALSE(service.component()->effectsSource()->loop);
    {
        // The last service set up becomes the instance. When it goes, the instance turns null and
        // does not fall back to the fixture's service, although that one is still alive.
        AudioService other;
        other.Setup();
        EXPECT_EQ(AudioService::instance(), &other);
    }
    EXPECT_EQ(AudioService::instance(), nullptr);  // a destroyed service is not handed out
}

TEST_F(AudioServiceTest, EffectsOverlapAsOneShotsAndCancelTogether) {
    engine::LogCapture log;
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    // Shorter than the 0.5 s click, so the first is still sounding when the second starts and two
    // voices are counted.
    RunFor(0.1f);
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    EXPECT_EQ(Events(), (std::vector<std::string>{"click:Started", "click:Started"}));
    // The volume comes from the library item, as the call names none.
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.8f);
    EXPECT_EQ(engine::AudioDevice::Get().voiceCount(), 2u);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Requested to play UIButtonClickedStandard"));
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=UIButtonClickedStandard duration=0.5"));

    service.CancelAllEffects();
    EXPECT_EQ(engine::AudioDevice::Get().voiceCount(), 0u);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Stopping audio source currentClipName=-"));

    auto clip = engine::AudioClip::Load("audio/fire.wav");
    // PlayClip goes round the library: the clip and its volume come from the caller, and the
    // journal shows exactly that 0.4.
    service.PlayClip(clip, 0.4f);
    ASSERT_EQ(Journal().back().clip, "fire");
    EXPECT_FLOAT_EQ(Journal().back().volume, 0.4f);
    EXPECT_FALSE(Journal().back().loop);
}

TEST_F(AudioServiceTest, AnIdWithoutAClipWarnsAndPlaysNothing) {
    engine::LogCapture log;
    // The test library has no item for Explosion. The effect and the loop each log the same
    // warning, which makes the count of 2, and the loop gives up before it logs a start.
    service.PlayEffect(AudioId::Explosion);
    service.PlayLoop(AudioId::Explosion);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Count("[AudioServiceComponent] Could not find audio clip for id=Explosion localization=None"), 2u);
    EXPECT_FALSE(log.Contains("Starting loop"));
    EXPECT_EQ(service.GetDuration(AudioId::Explosion), 0.0f);

    // Music without a clip stops the music that plays.
    service.PlayMusic(AudioId::BackgroundMusicMain);
    service.PlayMusic(AudioId::Explosion);
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(AudioServiceTest, ClipsAreFoundByIdAndExactLocalization) {
    // The only TelephoneTalk item is German. Asking for None or English gives 0, so there is no
    // fallback from one language to another or to an unlocalized clip.
    EXPECT_FLOAT_EQ(service.GetDuration(AudioId::TelephoneTalk, AudioLocalizationId::German), 0.5f);
    EXPECT_EQ(service.GetDuration(AudioId::TelephoneTalk, AudioLocalizationId::None), 0.0f);
    EXPECT_EQ(service.GetDuration(AudioId::TelephoneTalk, AudioLocalizationId::English), 0.0f);
    EXPECT_FLOAT_EQ(service.GetDuration(AudioId::FireBurning), 2.0f);
    EXPECT_FLOAT_EQ(service.GetDuration(AudioId::MusicHouse03), 5.0f);  // from the sub-library

    // Without a language the request looks for an unlocalized item, finds none and leaves the
    // journal empty.
    service.PlayEffect(AudioId::TelephoneTalk);
    EXPECT_TRUE(Journal().empty());
    service.PlayLocalizedEffect(AudioId::TelephoneTalk, AudioLocalizationId::German);
    EXPECT_EQ(Events(), std::vector<std::string>{"talk_de:Started"});

    // A service that never had Setup has no library to ask and answers 0 instead of failing.
    AudioService unset;
    EXPECT_EQ(unset.GetDuration(AudioId::FireBurning), 0.0f);
}

TEST_F(AudioServiceTest, AnIdWithTwoClipsPlaysEitherAtRandom) {
    std::set<std::string> heard;
    // If both clips are equally likely, 40 picks miss one of them with a chance of 2 in 2^40. The
    // fixture's fixed seed also makes the picks repeat from run to run.
    for (int i = 0; i < 40; ++i) {
        service.PlayEffect(AudioId::Jump);
        heard.insert(Journal().back().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"jumpA", "jumpB"}));
}

TEST_F(AudioServiceTest, LoopsPlayOncePerIdAndReuseTheirSources) {
    engine::LogCapture log;
    service.PlayLoop(AudioId::TruckDriving);
    service.PlayLoop(AudioId::TruckDriving);
    service.PlayLoop(AudioId::FireBurning);
    // Three requests but two entries: the second TruckDriving found its loop already playing and
    // started nothing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"engine:Started(loop)", "fire:Started(loop)"}));
    EXPECT_FLOAT_EQ(Journal()[0].volume, 0.5f);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Starting loop id=TruckDriving"));
    AudioServiceComponent* component = service.component();
    EXPECT_EQ(component->loopCount(), 2u);

    RunFor(3.0f);  // loops run past their length
    EXPECT_TRUE(component->IsLoopPlaying(AudioId::TruckDriving));
    EXPECT_EQ(engine::AudioDevice::Get().voiceCount(), 2u);

    service.StopLoop(AudioId::TruckDriving);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Stopping loop id=TruckDriving"));
    EXPECT_FALSE(component->IsLoopPlaying(AudioId::TruckDriving));
    EXPECT_EQ(Events().back(), "engine:Stopped(loop)");
    service.StopLoop(AudioId::TruckDriving);  // a loop that is not playing: nothing
    EXPECT_EQ(log.Count("Stopping loop id=TruckDriving"), 1u);

    // The returned source is the one the next loop gets; sources live under the service object.
    const std::size_t before = component->gameObject()->transform()->childCount();
    service.PlayLoop(AudioId::TruckDriving);
    EXPECT_EQ(component->gameObject()->transform()->childCount(), before);
    service.StopAllLoops();
    EXPECT_EQ(component->loopCount(), 0u);
    EXPECT_EQ(engine::AudioDevice::Get().voiceCount(), 0u);
}

TEST_F(AudioServiceTest, EffectsSwitchDropsRequestsAndStopsLoopsEitherWay) {
    service.PlayLoop(AudioId::TruckDriving);
    service.SetEffectsActive(true);  // setting it, even to on, ends the loops
    EXPECT_EQ(service.component()->loopCount(), 0u);

    service.SetEffectsActive(false);
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    service.PlayClip(engine::AudioClip::Load("audio/fire.wav"), 1.0f);
    service.PlayLoop(AudioId::FireBurning);
    service.PlayMusic(AudioId::BackgroundMusicMain);  // music has its own switch
    // The click, the fire clip and the fire loop leave no trace while effects are off. The
    // engine's stop comes from setting the switch to on above.
    EXPECT_EQ(Events(), (std::vector<std::string>{"engine:Started(loop)", "engine:Stopped(loop)",
                                                  "musicA:Started(loop)"}));

    service.SetEffectsActive(true);  // dropped requests stay dropped
    // Gives a request that had been kept for later the frames it would need to show up.
    RunFor(0.5f);
    EXPECT_EQ(service.component()->loopCount(), 0u);
    EXPECT_EQ(Starts("click"), 0u);
}

TEST_F(AudioServiceTest, MusicStartsAtOnceAndTheSameTrackIsNotRestarted) {
    service.PlayMusic(AudioId::BackgroundMusicMain);
    EXPECT_EQ(Events(), std::vector<std::string>{"musicA:Started(loop)"});
    // With nothing playing there is nothing to fade from, so the track has its full library volume
    // before any frame has run.
    EXPECT_FLOAT_EQ(Music()->GetVolume(), 0.7f);
    RunFor(1.0f);
    service.PlayMusic(AudioId::BackgroundMusicMain);
    RunFor(1.0f);
    EXPECT_EQ(Events(), std::vector<std::string>{"musicA:Started(loop)"});
    EXPECT_FLOAT_EQ(Music()->GetVolume(), 0.7f);
    // Two runs of 1 s put the position at 2 s, which shows the second request did not rewind the
    // track. The tolerance is three frames of 1/60 s, and musicA's 4 s keep the position clear of
    // its loop point.
    EXPECT_NEAR(Music()->time(), 2.0f, 0.05f);
}

TEST_F(AudioServiceTest, MusicCrossFadesThroughSilence) {
    service.PlayMusic(AudioId::BackgroundMusicMain);
    service.PlayMusic(AudioId::MusicHouse02);
    EXPECT_TRUE(service.component()->isSwitchPending());
    // 18 frames in, the old track is still on the source and on its way down from 0.7. The bounds
    // leave room for the exact shape of the fade.
    RunFor(0.3f);
    EXPECT_EQ(Music()->clip()->name(), "musicA");
    EXPECT_GT(Music()->GetVolume(), 0.05f);
    EXPECT_LT(Music()->GetVolume(), 0.65f);
    // 19 more frames make 37, about 0.62 s in all. The one extra frame lets the switch happen just
    // after the fade out ends, while the new track is still near silence.
    RunFor(0.3f + FRAME);
    EXPECT_EQ(Music()->clip()->name(), "musicB");
    EXPECT_FALSE(service.component()->isSwitchPending());
    EXPECT_LT(Music()->GetVolume(), 0.1f);
    // Time enough for the fade in to end exactly at musicB's library volume of 0.6.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Music()->GetVolume(), 0.6f);
    EXPECT_EQ(Starts("musicB"), 1u);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(AudioServiceTest, StoppingMusicDuringACrossFadeCancelsTheSwitch) {
    // Each case is one way to stop the music. The lambdas capture nothing, so they convert to
    // plain function pointers. The third case holds because setting the music switch stops the
    // music even when it is set to on.
    struct Case {
        const char* name;
        void (*stop)(AudioService&);
    };
    const Case cases[] = {
        {"StopMusic", [](AudioService& s) { s.StopMusic(); }},
        {"music off", [](AudioService& s) { s.SetMusicActive(false); }},
        {"music switched on again", [](AudioService& s) { s.SetMusicActive(true); }},
    };
    // All cases share one service, so each pass first puts it back: source stopped, journal
    // emptied after that stop, and music on again, as the case before may have left it off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music()->Stop();
        engine::AudioDevice::Get().ClearJournal();
        service.SetMusicActive(true);
        service.PlayMusic(AudioId::BackgroundMusicMain);
        service.PlayMusic(AudioId::MusicHouse02);
        RunFor(0.3f);
        c.stop(service);
        EXPECT_FALSE(Music()->isPlaying());
        // Much longer than what was left of the fade, so a switch still pending would have started
        // musicB by now.
        RunFor(2.0f);
        EXPECT_FALSE(Music()->isPlaying());
        EXPECT_EQ(Starts("musicB"), 0u);
    }
}

TEST_F(AudioServiceTest, TheNewestRequestDuringACrossFadeWins) {
    // Towards a third track: the second never starts.
    service.PlayMusic(AudioId::BackgroundMusicMain);
    service.PlayMusic(AudioId::MusicHouse02);
    // Lands in the middle of the fade out, when musicB is only pending and can still be replaced
    // without being heard.
    RunFor(0.3f);
    service.PlayMusic(AudioId::MusicHouse03);
    // Covers the rest of the fade out and the whole fade in, so the volume has settled at musicC's
    // 0.5.
    RunFor(1.5f);
    EXPECT_EQ(Starts("musicB"), 0u);
    EXPECT_EQ(Music()->clip()->name(), "musicC");
    EXPECT_FLOAT_EQ(Music()->GetVolume(), 0.5f);

    // Back to the track that is fading out: it stays and comes back to its volume.
    service.PlayMusic(AudioId::MusicHouse02);
    RunFor(0.3f);
    service.PlayMusic(AudioId::MusicHouse03);
    RunFor(1.5f);
    EXPECT_EQ(Starts("musicB"), 0u);
    // The journal was not cleared, so this 1 is the start from the first half. Going back to
    // musicC raised its volume again without a new start.
    EXPECT_EQ(Starts("musicC"), 1u);
    EXPECT_FLOAT_EQ(Music()->GetVolume(), 0.5f);
}

TEST_F(AudioServiceTest, MusicOffDropsRequestsUntilTheNextOne) {
    service.PlayMusic(AudioId::BackgroundMusicMain);
    service.SetMusicActive(false);
    EXPECT_FALSE(Music()->isPlaying());
    // Requested while music is off, so it is dropped and not remembered. Switching on again starts
    // nothing, and only the later request plays, at once because the source is idle.
    service.PlayMusic(AudioId::MusicHouse02);
    service.SetMusicActive(true);
    RunFor(1.0f);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_EQ(Starts("musicB"), 0u);
    service.PlayMusic(AudioId::MusicHouse02);
    EXPECT_TRUE(Music()->isPlaying());
    // Loops are the effects switch's business, not the music's.
    service.PlayLoop(AudioId::FireBurning);
    service.SetMusicActive(false);
    EXPECT_TRUE(service.component()->IsLoopPlaying(AudioId::FireBurning));
}

TEST_F(AudioServiceTest, EffectsAreDecodedOnTheirFirstPlayAndMusicNever) {
    // The library is loaded, its lengths known, and nothing decoded yet.
    const std::uint64_t loaded = engine::AudioClip::decodeCount();
    EXPECT_FLOAT_EQ(service.GetDuration(AudioId::FireBurning), 2.0f);
    EXPECT_EQ(engine::AudioClip::decodeCount(), loaded);

    // Moves the clock away from its start, so the comparison of the journal's time with the
    // current time below means something.
    RunFor(0.5f);
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    EXPECT_EQ(engine::AudioClip::decodeCount(), loaded + 1);
    // Decoded in the frame it was asked for, and sounding from it.
    ASSERT_EQ(Events(), std::vector<std::string>{"click:Started"});
    EXPECT_FLOAT_EQ(Journal()[0].time, engine::Time::time());
    EXPECT_TRUE(service.component()->effectsSource()->isPlaying());
    RunFor(0.1f);
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    // The second click uses the samples from the first, so the count stays at one above the start.
    EXPECT_EQ(engine::AudioClip::decodeCount(), loaded + 1);

    service.PlayMusic(AudioId::BackgroundMusicMain);
    service.PlayMusic(AudioId::MusicHouse02);
    // Long enough for the cross-fade to finish, so musicB has really started when the decode count
    // is found unchanged.
    RunFor(1.5f);
    EXPECT_EQ(Starts("musicB"), 1u);
    EXPECT_EQ(engine::AudioClip::decodeCount(), loaded + 1);
}

// The service with sound through the mixer on SDL's dummy driver: music on the mixer's stream.
class AudioServiceMixerTest : public audio_test::AudioLibraryFixture {
protected:
    // The driver has to be chosen before Open, since SDL reads the variable when audio starts. The
    // last argument replaces a value already set. Without a dummy driver the test is skipped
    // before Setup, but TearDown still runs.
    void SetUp() override {
        AudioLibraryFixture::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::AudioDevice::Get().Open(engine::AudioDevice::Output::Sound);
        if (engine::AudioDevice::Get().isSilent()) GTEST_SKIP() << "no dummy audio driver";
        service.Setup();
    }
    // Closes the device first, so the mixer is no longer open when the base resets the world.
    void TearDown() override {
        engine::AudioDevice::Get().Close();
        AudioLibraryFixture::TearDown();
    }

    AudioService service;
};

TEST_F(AudioServiceMixerTest, MusicCrossFadesOnTheStreamThroughSilenceInJournalOrder) {
    const std::uint64_t before = engine::AudioClip::decodeCount();
    service.PlayMusic(AudioId::BackgroundMusicMain);
    RunFor(0.5f);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Passing -1 only reads the volume. 0.7 * 128 is 89.6, rounded to 90; likewise musicB's 0.6
    // gives 76.8 and so 77 below.
    EXPECT_EQ(Mix_VolumeMusic(-1), 90);  // 0.7 of the mixer's 128 steps
    service.PlayMusic(AudioId::MusicHouse02);
    RunFor(0.3f);
    EXPECT_GT(Mix_VolumeMusic(-1), 0);
    EXPECT_LT(Mix_VolumeMusic(-1), 90);
    RunFor(1.0f);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 77);
    EXPECT_EQ(engine::AudioClip::decodeCount(), before) << "neither track is decoded whole";

    // One track after the other, the first stopped only once silent and the second started silent.
    std::vector<std::string> steps;
    // A fade writes many volume entries in a row. Dropping an event equal to the one before leaves
    // one step for each run and keeps the order.
    for (const std::string& event : Events()) {
        if (steps.empty() || steps.back() != event) steps.push_back(event);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"musicA:Started(loop)", "musicA:VolumeChanged(loop)",
                                               "musicA:Stopped(loop)", "musicB:Started(loop)",
                                               "musicB:VolumeChanged(loop)"}));
    for (const engine::AudioJournalEntry& e : Journal()) {
        // Covers every stop and the start of musicB. The start of musicA is left out because it
        // began at full volume.
        if (e.event == Event::Stopped || (e.clip == "musicB" && e.event == Event::Started)) {
            EXPECT_EQ(e.volume, 0.0f) << e.clip;
        }
    }

    // Music off stops the stream (over its brief fade against clicks); the effects sound
    // on their channels meanwhile.
    service.PlayEffect(AudioId::UIButtonClickedStandard);
    service.SetMusicActive(false);
    EXPECT_TRUE(Mix_PlayingMusic() == 0 || Mix_FadingMusic() == MIX_FADING_OUT);
    // Counts the channels in use: just the click, which no frame has yet moved on. Music has its
    // own stream and is not counted here.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// Takes the clean world and the clip files from the base but sets up no service, so these tests
// build their libraries by hand.
class AudioLibraryTest : public audio_test::AudioLibraryFixture {};

TEST_F(AudioLibraryTest, SubLibrariesMergeOnceAndItemsCompareByValue) {
    engine::GameObject* root = engine::GameObject::Create("Library");
    auto* library = root->AddComponent<AudioLibrary>();
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<AudioLibrary>();
    const auto clip = engine::AudioClip::Load("audio/fire.wav");
    extra->items = {{AudioId::FireBurning, clip, 1.0f, AudioLocalizationId::None},
                    {AudioId::FireBurningStart, clip, 0.5f, AudioLocalizationId::None}};
    // A copy of the item extra holds, so the first AddItems finds an equal one and brings in only
    // FireBurningStart. The size goes from 1 to 2 and stays there on the second call.
    library->items = {extra->items[0]};
    library->AddItems(*extra);
    library->AddItems(*extra);
    ASSERT_EQ(library->items.size(), 2u);
    EXPECT_EQ(library->items[1].id, AudioId::FireBurningStart);
    // Removal also goes by value, so it takes the library's own FireBurning as well, and nothing
    // is left.
    library->RemoveItems(*extra);
    EXPECT_TRUE(library->items.empty());
}

TEST_F(AudioLibraryTest, AudioIdNumbersAndLanguageMappingsAreFixed) {
    // Adding or removing an id changes this count, so it has to be updated together with the enum.
    EXPECT_EQ(engine::EnumEntries<AudioId>().size(), 87u);
    EXPECT_EQ(static_cast<int>(AudioId::BackgroundMusicMain), 50);
    EXPECT_EQ(static_cast<int>(AudioId::TruckAlarmEU), 1007);
    EXPECT_EQ(static_cast<int>(AudioId::GansterEnterVehicle), 7110);
    EXPECT_EQ(static_cast<int>(AudioId::UIMostWantedArrestPopup), 7400);
    // The lookup takes the spelling as it stands in the enum. Renaming the entry would break text
    // that refers to it by name, as library files do.
    EXPECT_EQ(engine::EnumFromName<AudioId>("PoliceArestCloud"), AudioId::PoliceArestCloud);

    for (const char* code : {"de", "fr", "it", "nl", "sv"}) EXPECT_TRUE(AudioIdHelper::UseEuropeanSound(code)) << code;
    // Only the exact lower-case code counts: upper case, an empty text or a code with a region is
    // not European here.
    for (const char* code : {"en", "es", "DE", "", "de-AT"}) EXPECT_FALSE(AudioIdHelper::UseEuropeanSound(code)) << code;

    // Codes match by exact case too, and what is not recognized becomes None.
    const std::pair<const char*, AudioLocalizationId> codes[] = {
        {"en", AudioLocalizationId::English}, {"pt", AudioLocalizationId::Portugese},
        {"zh", AudioLocalizationId::Chinese}, {"ko", AudioLocalizationId::Korean},
        {"EN", AudioLocalizationId::None},    {"", AudioLocalizationId::None}};
    for (const auto& [code, id] : codes) EXPECT_EQ(AudioLocalizationIdHelper::ToAudioLocalizationId(code), id) << code;
}

// The game's own library, from the real assets.
class AudioLibraryAssetsTest : public ::testing::Test {
protected:
    // Sets the default roots itself, so the result does not depend on which test ran before.
    void SetUp() override {
        engine::World::Get().Reset();
        engine::AudioDevice::Get().Close();
        engine::Resources::UseDefaultRoots();
    }
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(AudioLibraryAssetsTest, EveryAudioIdHasItsOwnClipThatLoads) {
    // Must exist before Setup, so that warnings logged while the library loads are counted at the
    // end.
    engine::LogCapture log;
    AudioService service;
    service.Setup();
    AudioLibrary* library = service.component()->audioLibrary();
    ASSERT_NE(library, nullptr);
    std::set<std::string> files;
    for (const auto& [id, name] : engine::EnumEntries<AudioId>()) {
        if (id == AudioId::None) continue;
        SCOPED_TRACE(std::string(name));
        int found = 0;
        // Goes through all the items for each id and skips localized ones, so exactly one
        // unlocalized item per id is required, while translations may come on top.
        for (const AudioLibrary::Item& item : library->items) {
            if (item.id != id || item.localization != AudioLocalizationId::None) continue;
            ++found;
            ASSERT_NE(item.clip, nullptr);
            // The clip's name has to equal the id's name, which ties each sound file to its enum
            // entry.
            EXPECT_EQ(item.clip->name(), name);
            EXPECT_GT(item.clip->length(), 0.1f);
            EXPECT_GT(item.volume, 0.0f);
            EXPECT_LE(item.volume, 1.0f);
            files.insert(item.clip->path());
        }
        EXPECT_EQ(found, 1);
    }
    // A set keeps equal paths once, so two ids sharing a file would make it too small. With 87
    // entries, less None, 86 files are expected.
    EXPECT_EQ(files.size(), engine::EnumEntries<AudioId>().size() - 1);
    EXPECT_EQ(log.Count("[SceneLoader]"), 0u);
    EXPECT_EQ(log.Count("[AudioClip]"), 0u);
}

}  // namespace
