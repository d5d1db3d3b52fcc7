/*
 * Plays whole game starts over an in-memory preference store and checks what the user commands
 * load, apply, save and erase. Start builds a new context with new models and dispatches
 * INIT_USER; only the store lasts from one start to the next, so progress carries over just as far
 * as it was saved. The tests compare three views of the same state: the live `userState`, the
 * record read back by Stored, and the log lines. Pausing and quitting are raised on the
 * application itself, since the auto-save hook listens there and not on the context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandHarness.h"
#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "localization/Localization.h"
#include "platform/app/Application.h"
#include "platform/app/Platform.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/storage/PreferenceStore.h"
#include "state/InitUserCommand.h"
#include "state/ResetUserCommand.h"
#include "state/SaveUserStateCommand.h"
#include "state/StorageService.h"
#include "state/UserState.h"
#include "state/UserStateAutoSave.h"
#include "ui/state/UIState.h"

using namespace kelvaro;

namespace {

// Spelled out in full, so that a change to the key pattern fails the tests; under another key,
// existing saves would not be found.
const char* KEY = "Kelvaro_user_state";

// One game start is one new context with fresh models over the same preference store, as a new
// process would have.
class UserStateCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The world and the quit request are global and outlast a test, so both are cleared before
        // and after each one. The reset test, for one, leaves a quit request behind.
        engine::World::Get().Reset();
        engine::Application::ClearQuitRequest();
    }
    void TearDown() override {
        // The context goes before the world is reset, so it is not torn down over an emptied
        // world.
        context.reset();
        engine::World::Get().Reset();
        engine::Application::ClearQuitRequest();
    }

    // Acts as one launch of the game. Models and commands are bound before INIT_USER is
    // dispatched, because the commands get their models from the binder. The fixture's pointers
    // are replaced too, so a model reference taken before a second Start no longer shows the
    // running game.
    void Start() {
        context = std::make_unique<state_test::CommandHarness>();
        userState = std::make_shared<UserState>();
        audio = std::make_shared<AudioService>();
        localization = std::make_shared<Localization>();
        uiState = std::make_shared<UIState>();
        auto& in = context->injectionBinder();
        // The service is new with every start but wraps the fixture's one store, which is how
        // saved text reaches the next start.
        in.BindValue(std::make_shared<StorageService>(store));
        in.BindValue(userState);
        in.BindValue(audio);
        in.BindValue(localization);
        in.BindValue(uiState);
        auto& c = context->commandBinder();
        c.Bind<EventId::INIT_USER>().To<InitUserCommand>();
        c.Bind<EventId::SAVE_USER_STATE>().To<SaveUserStateCommand>();
        c.Bind<EventId::RESET_USER>().To<ResetUserCommand>();
        context->dispatcher().Dispatch<EventId::INIT_USER>();
    }
    template <EventId Id>
    void Dispatch() {
        context->dispatcher().Dispatch<Id>();
    }
    // Reads the record afresh from its text, so it shows what was really saved and not what the
    // model holds. Text that is no record makes it throw.
    UserState Stored() const { return UserState::FromJson(store.Get(KEY)); }

    engine::PreferenceStore store;  // in memory
    std::unique_ptr<state_test::CommandHarness> context;
    std::shared_ptr<UserState> userState;
    std::shared_ptr<AudioService> audio;
    std::shared_ptr<Localization> localization;
    std::shared_ptr<UIState> uiState;
    // Collects from the fixture's creation on. Tests that count lines clear it first, or lines of
    // an earlier start would be counted too.
    engine::LogCapture log;
};

TEST_F(UserStateCommands, FirstStartSavesANewUserAtOnce) {
    Start();
    EXPECT_TRUE(log.Contains("[InitUserCommand] Initializing user"));
    EXPECT_TRUE(log.Contains("[InitUserCommand] Creating new user"));
    EXPECT_TRUE(log.Contains("[StorageService::Save] Saving data with key = Kelvaro_user_state"));
    ASSERT_TRUE(store.Has(KEY));
    // The new user is written before this start is counted, so the text says 0 while the model
    // says 1. The count reaches the store only with a later save.
    EXPECT_EQ(Stored().gameStarts, 0);
    EXPECT_EQ(userState->gameStarts, 1);
    EXPECT_FALSE(uiState->rateUsPending);
    // The reviewed version is written only by a start that asks for a rating, and the first does
    // not.
    EXPECT_FALSE(store.Has(InitUserCommand::REVIEWED_VERSION_KEY));
}

TEST_F(UserStateCommands, EveryFifthStartAsksForARating) {
    // Eleven starts take in two that are due, 5 and 10, and one after each, which shows that the
    // request does not stick.
    for (int start = 1; start <= 11; ++start) {
        SCOPED_TRACE(start);
        log.Clear();
        Start();
        EXPECT_EQ(userState->gameStarts, start);
        const bool due = start % 5 == 0;
        // The flag is set again at start 10, although start 5 already stored the same app version;
        // that stored version does not hold the request back.
        EXPECT_EQ(uiState->rateUsPending, due);
        EXPECT_EQ(log.Count("[InitUserCommand] Rate-us requested"), due ? 1u : 0u);
        EXPECT_EQ(log.Contains("Saving data with key = Rating_appVersionReviewed"), due);
        // Without this save the next start would load the old count: start 2 would read 0 again
        // and arrive at 1.
        Dispatch<EventId::SAVE_USER_STATE>();
        EXPECT_EQ(Stored().gameStarts, start);
    }
    EXPECT_EQ(store.Get(InitUserCommand::REVIEWED_VERSION_KEY), engine::Platform::Version());
}

TEST_F(UserStateCommands, SavedProgressIsLoadedAndApplied) {
    struct Case {
        const char* saved;
        bool music;
        bool effects;
        CharacterUniformId uniform;
    };
    // The cases separate the two sources of the uniform. A saved one wins over the language, as
    // with "ja" and uniform 1, and only uniform 0 lets the language choose, as "sv" gives
    // Uniform2.
    const std::vector<Case> cases = {
        {R"({"language":"ja","uniform":3,"gameStarts":2,"musicActive":false,"sfxActive":true,"dollars":7})", false,
         true, CharacterUniformId::Uniform3},
        // A uniform the language would not give stays: it was chosen with an earlier language.
        {R"({"language":"ja","uniform":1,"musicActive":true,"sfxActive":false})", true, false,
         CharacterUniformId::Uniform1},
        // A language without a uniform gets that language's uniform.
        {R"({"language":"sv","uniform":0})", true, true, CharacterUniformId::Uniform2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case overwrites the whole record, so nothing from the case before takes part.
        store.Set(KEY, c.saved);
        log.Clear();
        Start();
        EXPECT_TRUE(log.Contains("[StorageService::Load] Loading data for key = Kelvaro_user_state"));
        EXPECT_TRUE(log.Contains(std::string("[InitUserCommand] userDataString=") + c.saved));
        EXPECT_FALSE(log.Contains("Creating new user"));
        // The third record has neither sound key, and both sounds are then expected on, which is
        // the default of a new user.
        EXPECT_EQ(audio->musicActive(), c.music);
        EXPECT_EQ(audio->effectsActive(), c.effects);
        EXPECT_EQ(userState->uniform, c.uniform);
        // The uniform has to arrive in both models, the saved state and the localization.
        EXPECT_EQ(localization->uniformId, c.uniform);
    }
    // `userState` belongs to the last start, so this reads the "sv" case.
    EXPECT_EQ(userState->language, std::optional<std::string>("sv"));
}

// Damage takes one of two ways. Text that cannot be parsed gives a new user, who is saved at once;
// a readable record with bad values is mended in memory and keeps its other fields.
TEST_F(UserStateCommands, DamagedSavesStillStartTheGame) {
    struct Case {
        const char* saved;
        bool unusable;    // goes the way of a record that cannot be read
        const char* logged;
        // The count that was read plus one for this start: 8 gives 9, while the text "8" is
        // refused, stays at 0 and gives 1.
        int startsAfter;  // in memory
    };
    const std::vector<Case> cases = {
        {"garbage", true, "[InitUserCommand] Failed to parse userState (", 1},
        {R"({"gameStarts":8,"collections":[{"id":"op","upgra)", true, "[InitUserCommand] Failed to parse userState (", 1},
        {R"({"gameStarts":"8","donuts":5})", false,
         "[InitUserCommand] Mended saved user state: \"gameStarts\" is a text, not a whole number; kept 0", 1},
        {R"({"gameStarts":8,"collections":[{"id":"op","upgradeLevel":-2,"collectedItems":["radio"]}]})", false,
         "[InitUserCommand] Mended saved user state: \"collections[0].upgradeLevel\" was -2, now 0", 9},
        {R"({"gameStarts":8,"collections":[{"id":"op","upgradeLevel":7,"collectedItems":["radio"]}]})", false,
         "[InitUserCommand] Mended saved user state: \"collections[0].upgradeLevel\" was 7, now 3", 9},
        {R"({"gameStarts":8,"collections":[{"id":"op","upgradeLevel":1,"collectedItems":null}],"progressMarker":null})",
         false, "[InitUserCommand] Mended saved user state: \"progressMarker\" was null, now an empty list", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        store.Set(KEY, c.saved);
        log.Clear();
        Start();
        // One message is looked for in each case, though a record may need more than one repair;
        // the last one has two nulls.
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(userState->gameStarts, c.startsAfter);
        EXPECT_EQ(log.Contains("Creating new user"), c.unusable);
        // A damaged record is replaced at once (first by an empty text, then by the new user).
        EXPECT_EQ(log.Count("Saving data with key = Kelvaro_user_state"), c.unusable ? 2u : 0u);
        if (c.unusable) {
            // The stored text equals that of an untouched user, with gameStarts 0, because it is
            // written before the start is counted in memory.
            EXPECT_EQ(Stored().ToJson(), [] { UserState fresh; return fresh.ToJson(); }());
        } else if (userState->collections.empty()) {
            EXPECT_EQ(userState->donuts, 5);  // the other fields of a mended record are kept
        } else {
            ASSERT_EQ(userState->collections.size(), 1u);
            const auto& collection = userState->collections[0];
            // The three records with a collection arrive here with levels -2, 7 and 1, which
            // become 0, 3 and 1.
            EXPECT_GE(collection.upgradeLevel, 0);
            EXPECT_LE(collection.upgradeLevel, 3);
            // A mended record is not written back by the start itself, as the count of 0 saves
            // above shows. Until this save the store still holds the damaged text.
            Dispatch<EventId::SAVE_USER_STATE>();
            EXPECT_NO_THROW(Stored());  // what is written back reads without mending
        }
    }
}

// An empty text is treated unlike both a missing entry and an unreadable one: no new user is
// announced and nothing is saved, yet the game runs on defaults and counts its start.
TEST_F(UserStateCommands, EmptySavedTextIsNothingToLoad) {
    store.Set(KEY, "");
    Start();
    EXPECT_FALSE(log.Contains("Creating new user"));
    EXPECT_FALSE(log.Contains("Saving data"));
    // The fallback "absent" tells an entry that is there but empty from one that is gone.
    EXPECT_EQ(store.Get(KEY, "absent"), "");
    EXPECT_EQ(userState->gameStarts, 1);
}

TEST_F(UserStateCommands, ProgressIsSavedWhenTheAppLeavesTheForegroundOrQuits) {
    Start();
    // The hook is attached by the start itself; no test code does it.
    ASSERT_TRUE(UserStateAutoSave::attached());
    userState->dollars = 5;
    engine::Application::onPause().Raise(false);  // coming back saves nothing
    // Still the 0 of the new user saved at the start; the 5 dollars exist only in memory so far.
    EXPECT_EQ(Stored().dollars, 0);
    engine::Application::onPause().Raise(true);
    EXPECT_EQ(Stored().dollars, 5);
    userState->dollars = 6;
    engine::Application::onQuitting().Raise();
    EXPECT_EQ(Stored().dollars, 6);

    // A second start (a new context) replaces the hook rather than adding one.
    Start();
    log.Clear();
    engine::Application::onPause().Raise(true);
    // Two hooks would each save, and the count would be 2.
    EXPECT_EQ(log.Count("Saving data with key = Kelvaro_user_state"), 1u);
}

TEST_F(UserStateCommands, ResetEmptiesTheWholeStoreAndQuits) {
    Start();
    // Entries under other keys show that the reset empties the whole store and not just the user's
    // record.
    store.Set("Rating_sessions", "3");
    store.Set("BANNER", "{}");
    log.Clear();
    Dispatch<EventId::RESET_USER>();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(engine::Application::quitRequested());
    ASSERT_FALSE(log.lines().empty());
    // "Reset" has to be the last line, so nothing is logged after it during the command, a save
    // included.
    EXPECT_EQ(log.lines().back().text, "Reset");

    // Nothing on the way out writes the old record back.
    engine::Application::onQuitting().Raise();
    // The old progress is still in `userState` here. Both ways of saving, the quit hook and the
    // command, have to be refused, or the erased record would come back.
    Dispatch<EventId::SAVE_USER_STATE>();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.Contains("[StorageService::Save] The progress was reset; not saving key = Kelvaro_user_state"));

    // The next start is a first start.
    Start();
    // The log was last cleared after the first start, so this line can only come from the new one.
    // The refusal to save does not carry over to it.
    EXPECT_TRUE(log.Contains("Creating new user"));
    EXPECT_EQ(userState->gameStarts, 1);
}

TEST(StorageService, KeysFollowThePatternAndMissingEntriesAreSilent) {
    engine::PreferenceStore store;
    StorageService service(store);
    EXPECT_EQ(service.IdToKey("user_state"), "Kelvaro_user_state");
    engine::LogCapture log;
    // A missing entry gives no value, which is different from an entry holding an empty text, and
    // it adds no log line.
    EXPECT_FALSE(service.Load("user_state").has_value());
    EXPECT_TRUE(log.lines().empty());
    service.Save("user_state", "{}");
    EXPECT_EQ(service.Load("user_state"), std::optional<std::string>("{}"));
}

}  // namespace
