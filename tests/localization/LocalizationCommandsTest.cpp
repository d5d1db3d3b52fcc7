/*
 * Drives the start-up and language-switch commands through a small working context and checks
 * events, user state, texts and log lines. INIT_LANGUAGES settles on a language from the saved
 * state or the device and leads to CHANGE_LANGUAGE, which saves, reads the translations, fills the
 * Language tables and announces the switch. Each fixture test gets its own temporary data
 * directory, so it can rewrite the translations between two dispatches. The context and the test
 * share the same Localization and UserState objects, so results are read straight from them.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventId.h"
#include "localization/commands/ChangeLanguage.h"
#include "localization/commands/InitLanguagesCommand.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "platform/app/Platform.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "state/UserState.h"

using namespace kelvaro;

namespace {

// A context with only the language bindings, and a record of what was dispatched.
class LanguageContext final : public engine::Context {
public:
    std::shared_ptr<Localization> localization = std::make_shared<Localization>();
    std::shared_ptr<UserState> userState = std::make_shared<UserState>();
    std::vector<std::string> seen;
    // Declared after the list the handlers write to, so it is destroyed first, while that list
    // still exists.
    engine::Subscriptions listening;

    // Start() is called from the constructor body because MapBindings needs the members above to
    // exist. The base constructor could not do this, as virtual calls made there do not reach this
    // class.
    LanguageContext() : Context(nullptr, engine::ContextStartup::Automatic) { Start(); }

protected:
    void MapBindings() override {
        injectionBinder().BindValue(localization);
        injectionBinder().BindValue(userState);
        commandBinder().Bind<EventId::INIT_LANGUAGES>().To<InitLanguagesCommand>();
        commandBinder().Bind<EventId::CHANGE_LANGUAGE>().To<ChangeLanguage>();
        listening += dispatcher().AddHandler<EventId::SAVE_USER_STATE>([this] { seen.push_back("SAVE_USER_STATE"); });
        // The command bound to this event runs before this handler. What the command dispatches is
        // therefore recorded first, and CHANGE_LANGUAGE comes last in the list although it was
        // dispatched first.
        listening += dispatcher().AddHandler<EventId::CHANGE_LANGUAGE>(
            [this](const std::string&) { seen.push_back("CHANGE_LANGUAGE"); });
        listening += dispatcher().AddHandler<EventId::LANGUAGE_CHANGED>([this] { seen.push_back("LANGUAGE_CHANGED"); });
    }
};

class LocalizationCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // The test's name is part of the path, so two tests of this fixture running at the same
        // time do not overwrite each other's file.
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-localization-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left behind.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "data" / "locale");
        engine::Resources::SetRoots((_root / "data").string(), (_root / "assets").string());
        // The three entries cover the steps of a lookup: a text in the language itself, one that
        // exists only in English, and one that has neither when German is loaded.
        WriteTranslations(R"([
            {"id": "home.play", "en": "Play", "de": "Spielen", "sv": "Spela", "ko": "시작하기"},
            {"id": "only.english", "en": "English only"},
            {"id": "no.text", "fr": "Rien"}
        ])");
    }
    void TearDown() override {
        // The language override and the resource roots are static settings that outlive the
        // fixture, so they are put back for the tests that follow.
        engine::Platform::SetLanguageOverride("");
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
        std::filesystem::remove_all(_root);
    }

    void WriteTranslations(const std::string& text) {
        // The stream is a temporary: it truncates the old file and is closed at the end of the
        // statement, so the next dispatch reads the complete new content.
        std::ofstream(_root / "data" / "locale" / "translations.json") << text;
    }

    // The first start: the device's language, no saved one.
    void StartOnDevice(const std::string& device) {
        // Set before the dispatch, because the command asks for the device language while it runs.
        engine::Platform::SetLanguageOverride(device);
        context.dispatcher().Dispatch<EventId::INIT_LANGUAGES>();
    }

    engine::LogCapture log;
    LanguageContext context;

private:
    std::filesystem::path _root;
};

TEST_F(LocalizationCommandsTest, NewUserGetsTheDeviceLanguageWhenOffered) {
    // "pl" and "zh-Hant" both end in English but log different lines. "pl" stays a code that is
    // not offered and takes the fallback, while "zh-Hant" is already mapped to "en" and counts as
    // a normal choice.
    const struct {
        const char* device;
        const char* language;
        LocalizationRegionId region;
        const char* line;
    } cases[] = {
        {"sv", "sv", LocalizationRegionId::World, "[InitLanguagesCommand] Setting language to sv"},
        {"ja", "ja", LocalizationRegionId::Asia, "[InitLanguagesCommand] Setting language to ja"},
        {"pl", "en", LocalizationRegionId::World,
         "[InitLanguagesCommand] User language (pl) no available -> Setting default language en"},
        {"zh-Hant", "en", LocalizationRegionId::World, "[InitLanguagesCommand] Setting language to en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // One context serves all cases, so each round has to undo the one before. Without clearing
        // the saved language, the second case would keep "sv" instead of asking the device.
        engine::World::Get().Reset();
        log.Clear();
        context.seen.clear();
        context.userState->language.reset();
        // None lets the start-up choose a uniform; one that is already set is kept.
        context.userState->uniform = CharacterUniformId::None;
        StartOnDevice(c.device);
        EXPECT_TRUE(log.Contains("[InitLanguagesCommand] Initializing languages ..."));
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_EQ(Language::GetCurrent(), c.language);
        EXPECT_EQ(context.localization->regionId, c.region);
        // A single save covers the whole start, although two commands take part in it.
        EXPECT_EQ(context.seen, (std::vector<std::string>{"SAVE_USER_STATE", "LANGUAGE_CHANGED", "CHANGE_LANGUAGE"}));
        EXPECT_EQ(context.userState->language.value_or(""), c.language);
        EXPECT_EQ(context.userState->uniform, Localization::LanguageToUniform(c.language));
        EXPECT_EQ(context.localization->uniformId, Localization::LanguageToUniform(c.language));
    }
}

TEST_F(LocalizationCommandsTest, ChangeLanguageLoadsTextsBeforeAnnouncingThem) {
    std::vector<std::string> order;
    std::string textSeenByHandler;
    auto onLANGUAGE_CHANGED = context.dispatcher().AddHandler<EventId::LANGUAGE_CHANGED>([&] {
        order.push_back("LANGUAGE_CHANGED");
        // Read inside the handler, because a check after the dispatch would also pass if the texts
        // arrived after the announcement.
        textSeenByHandler = Language::GetText("home.play");
    });
    Language::OnLanguageChanged.Subscribe([&] { order.push_back("OnLanguageChanged"); });

    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    EXPECT_TRUE(log.Contains("ChangeLanguageCommand"));
    // Listeners on the dispatcher hear of the switch before those on the static Language event.
    EXPECT_EQ(order, (std::vector<std::string>{"LANGUAGE_CHANGED", "OnLanguageChanged"}));
    EXPECT_EQ(textSeenByHandler, "Spielen");
    // Missing in German: the English text; missing in English too: nothing.
    EXPECT_EQ(Language::GetText("only.english"), "English only");
    EXPECT_FALSE(Language::Instance().HasText("no.text"));

    // Earlier tables stay loaded beside the new one.
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("ko"));
    EXPECT_EQ(Language::GetText("home.play"), "시작하기");
    EXPECT_EQ(context.localization->regionId, LocalizationRegionId::Asia);
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(Language::Instance().GetTextMap("de"), nullptr);
    EXPECT_EQ(Language::Instance().GetTextMap("de")->at("home.play"), "Spielen");
}

TEST_F(LocalizationCommandsTest, UnsupportedCodeShowsEnglishTexts) {
    // "th" is not offered, so lookups go to the "en" table. That table has to be loaded by this
    // dispatch, or "home.play" would come back empty.
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("th"));
    EXPECT_EQ(Language::GetCurrent(), "en");
    EXPECT_EQ(Language::GetText("home.play"), "Play");
    // The region follows the requested code, not the fallback.
    EXPECT_EQ(context.localization->regionId, LocalizationRegionId::Asia);
}

TEST_F(LocalizationCommandsTest, ChangeLanguageWithAnEmptyCodeChangesNothing) {
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    context.seen.clear();
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string());
    EXPECT_EQ(Language::GetCurrent(), "de");
    // The event itself still reaches its listeners, but no save and no LANGUAGE_CHANGED follow:
    // the command stops before it touches any state.
    EXPECT_EQ(context.seen, (std::vector<std::string>{"CHANGE_LANGUAGE"}));
    EXPECT_EQ(log.Count("carries no language code"), 1u);
}

TEST_F(LocalizationCommandsTest, LaterEntryWithTheSameIdWins) {
    WriteTranslations(R"([{"id": "a", "en": "first"}, {"id": "a", "en": "second"}])");
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("en"));
    EXPECT_EQ(Language::GetText("a"), "second");
    // Two entries with one id make one replacement, and so one line.
    EXPECT_EQ(log.Count("[InitLanguageFiles] Replacing content for key=a"), 1u);
}

TEST(LocalizationTranslations, BadContentFailsNamingTheFileAndTheEntry) {
    // Entries are counted from zero, so the stray "b" in second place is reported as entry 1. The
    // English value is checked even though German is loaded, because it serves as the fallback
    // text.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"[{\"id\": \"a\", \"de\": \"x\"", "malformed JSON"},
        {R"({"id": "a"})", "not a JSON array"},
        {R"([{"id": "a", "de": "x"}, "b"])", "entry 1: not a JSON object"},
        {R"([{"de": "x"}])", "entry 0: no \"id\""},
        {R"([{"id": 3, "de": "x"}])", "\"id\" is not a text"},
        {R"([{"id": "a", "de": 5}])", "the value under \"de\" is not a text"},
        {R"([{"id": "a", "en": null}])", "the value under \"en\" is not a text"},
    };
    for (const auto& c : cases) {
        try {
            ChangeLanguage::ParseTranslations(c.text, "de");
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const std::exception& e) {
            // The parser receives only the text and no path, so it has to add the resource name to
            // the message itself.
            EXPECT_NE(std::string(e.what()).find("locale/translations"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // A value in a language that is not being loaded is not read.
    const auto table = ChangeLanguage::ParseTranslations(R"([{"id": "a", "en": "A", "de": "Ä", "fr": 5}])", "de");
    EXPECT_EQ(table.at("a"), "Ä");
}

TEST_F(LocalizationCommandsTest, BadTranslationsFailTheStartUpStep) {
    WriteTranslations(R"([{"id": "home.play", "de": 5}])");
    engine::Platform::SetLanguageOverride("de");
    EXPECT_THROW(context.dispatcher().Dispatch<EventId::INIT_LANGUAGES>(), std::runtime_error);
    // The save is dispatched before the translations are read, so it is recorded although the step
    // fails. The exception then keeps LANGUAGE_CHANGED, and this context's own CHANGE_LANGUAGE
    // handler, from running.
    EXPECT_EQ(context.seen, (std::vector<std::string>{"SAVE_USER_STATE"}));
    EXPECT_FALSE(Language::Instance().HasText("home.play"));
}

TEST_F(LocalizationCommandsTest, BadTranslationsFromTheSettingsAreLoggedAndKeepEarlierTexts) {
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    // The first entry is valid and alone would turn "home.play" into the English "Play", as it has
    // no German text. That "Spielen" survives shows that a table is taken over whole or not at
    // all.
    WriteTranslations(R"([{"id": "home.play", "en": "Play"}, {"en": "no id"}])");
    context.seen.clear();
    int announced = 0;
    Language::OnLanguageChanged.Subscribe([&] { ++announced; });

    EXPECT_NO_THROW(context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de")));
    EXPECT_EQ(log.Count("locale/translations: entry 1: no \"id\""), 1u);
    // With German texts already loaded, the error is only logged, and the switch is saved and
    // announced as usual.
    EXPECT_EQ(context.seen, (std::vector<std::string>{"SAVE_USER_STATE", "LANGUAGE_CHANGED", "CHANGE_LANGUAGE"}));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Language::GetText("home.play"), "Spielen");
}

TEST_F(LocalizationCommandsTest, MissingTranslationsKeepEarlierTexts) {
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    engine::Resources::SetRoots("/nonexistent-kelvaro-root", "/nonexistent-kelvaro-root");
    std::vector<std::string> announced;
    // Recording the text, not just a count, shows two things at once: the switch is announced
    // exactly once, and the earlier text is in place at that moment.
    Language::OnLanguageChanged.Subscribe([&] { announced.push_back(Language::GetText("home.play")); });
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    EXPECT_EQ(announced, (std::vector<std::string>{"Spielen"}));
}

TEST_F(LocalizationCommandsTest, SavedLanguageIsUsedAsItIs) {
    // "pl" is not offered, yet it stays in the user state while the game shows English. The
    // device's "ja" is not consulted, so neither of the lines about choosing a language is logged.
    context.userState->language = std::string("pl");
    context.userState->uniform = CharacterUniformId::Uniform2;
    StartOnDevice("ja");
    EXPECT_FALSE(log.Contains("Setting language to"));
    EXPECT_FALSE(log.Contains("no available"));
    EXPECT_EQ(context.userState->language.value_or(""), "pl");
    EXPECT_EQ(Language::GetCurrent(), "en");
    // Polish alone would map to Uniform1, so Uniform2 shows that the saved uniform was kept.
    EXPECT_EQ(context.userState->uniform, CharacterUniformId::Uniform2);
}

TEST_F(LocalizationCommandsTest, LaterSwitchesKeepTheUniform) {
    StartOnDevice("en");
    ASSERT_EQ(context.userState->uniform, CharacterUniformId::Uniform1);
    context.dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("ko"));
    EXPECT_EQ(context.userState->language.value_or(""), "ko");
    // Korean maps to Uniform3, but the uniform was fixed at the first start; only the region
    // follows a later switch.
    EXPECT_EQ(context.userState->uniform, CharacterUniformId::Uniform1);
    EXPECT_EQ(context.localization->uniformId, CharacterUniformId::Uniform1);
    EXPECT_EQ(context.localization->regionId, LocalizationRegionId::Asia);
}

}  // namespace
