/*
 * Checks text lookup by language: which codes are accepted, how ids resolve to texts, how
 * placeholders are filled, and how codes map to uniforms, regions and device languages. The
 * current language, the loaded tables and the change handlers are shared by the whole process, so
 * the fixture resets the engine world before and after its tests. Tables are injected by hand and
 * the language is then selected, so no translations file is read here.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/commands/InitLanguagesCommand.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"

using namespace kelvaro;

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }

    // Injecting a table does not select it, hence the second step. Pass an offered code: for any
    // other, SetCurrent falls back to "en" and later lookups would not read this table.
    static void Load(const std::string& language, Language::TextTable table) {
        Language::Instance().InjectLanguage(language, std::move(table));
        Language::SetCurrent(language);
    }

    // Collects lines for the whole test, so a check for silence after a step that logs needs a
    // Clear() in between.
    engine::LogCapture log;
};

TEST_F(LanguageTest, SetCurrentAcceptsOnlyOfferedLanguages) {
    // Codes must match exactly: "SV" and "sv-SE" end up as "en" although "sv" is offered.
    const struct {
        const char* requested;
        const char* expected;
    } cases[] = {{"sv", "sv"}, {"ko", "ko"}, {"pl", "en"}, {"th", "en"}, {"", "en"}, {"SV", "en"}, {"sv-SE", "en"}};
    for (const auto& c : cases) {
        // Starting from German makes the fallback visible: a rejected code has to move to "en",
        // not leave "de" in place.
        Language::SetCurrent("de");
        EXPECT_EQ(Language::SetCurrent(c.requested), c.expected) << c.requested;
        EXPECT_EQ(Language::GetCurrent(), c.expected) << c.requested;
    }
}

TEST_F(LanguageTest, GetTextFindsTheCurrentLanguagesText) {
    Load("en", {{"home.play", "Play"}});
    Load("de", {{"home.play", "Spielen"}, {"blank", ""}});

    EXPECT_EQ(Language::GetText("home.play"), "Spielen");
    Language::SetCurrent("en");
    EXPECT_EQ(Language::GetText("home.play"), "Play");
    EXPECT_TRUE(log.lines().empty());

    // Missing and empty texts show nothing and say which key; the empty id is silently nothing.
    Language::SetCurrent("de");
    EXPECT_EQ(Language::GetText("home.missing"), "");
    EXPECT_EQ(Language::GetText("blank"), "");
    EXPECT_EQ(log.Count("key=home.missing"), 1u);
    EXPECT_EQ(log.Count("key=blank"), 1u);
    log.Clear();
    EXPECT_EQ(Language::GetText(""), "");
    EXPECT_TRUE(log.lines().empty());

    // A language whose table was never loaded has no texts.
    Language::SetCurrent("ja");
    // "ja" is accepted as the current language without a table, and the lookup does not borrow
    // from the loaded "en" or "de" tables.
    EXPECT_FALSE(Language::Instance().HasText("home.play"));
    EXPECT_EQ(Language::GetText("home.play"), "");
}

TEST_F(LanguageTest, InjectLanguageReplacesTheEarlierTable) {
    Load("fr", {{"a", "un"}, {"b", "deux"}});
    // The second table replaces the first as a whole and is not merged into it, so "b" disappears
    // and the size is 1.
    Load("fr", {{"a", "une"}});
    EXPECT_EQ(Language::GetText("a"), "une");
    EXPECT_FALSE(Language::Instance().HasText("b"));
    ASSERT_NE(Language::Instance().GetTextMap("fr"), nullptr);
    EXPECT_EQ(Language::Instance().GetTextMap("fr")->size(), 1u);
    EXPECT_EQ(Language::Instance().GetTextMap("it"), nullptr);
}

TEST_F(LanguageTest, SubstituteReplacesEveryNamedPlaceholder) {
    const struct {
        const char* text;
        Language::Replacements replacements;
        const char* expected;
    } cases[] = {
        {"Hello ${name}!", {{"name", "Ann"}}, "Hello Ann!"},
        {"${n} and ${n}", {{"n", "1"}}, "1 and 1"},
        {"${found} of ${total}", {{"found", "3"}, {"total", "5"}}, "3 of 5"},
        {"Hello ${other}", {{"name", "Ann"}}, "Hello ${other}"},
        {"Hello $name {name}", {{"name", "Ann"}}, "Hello $name {name}"},
        // A value holding its own placeholder is inserted once, not expanded for ever.
        {"${x}", {{"x", "<${x}>"}}, "<${x}>"},
        // Pairs apply in order: a later pair sees what an earlier one inserted.
        {"${a}", {{"a", "${b}"}, {"b", "B"}}, "B"},
        {"", {{"a", "A"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::Substitute(c.text, c.replacements), c.expected) << c.text;

    Load("en", {{"collections.progress", "${found} of ${total} found"}});
    // This overload looks the text up first and then fills it: "${found} of ${total} found"
    // becomes "2 of 6 found".
    EXPECT_EQ(Language::GetText("collections.progress", {{"found", "2"}, {"total", "6"}}), "2 of 6 found");
}

TEST_F(LanguageTest, ResetGoesBackToEnglishWithoutTablesOrHandlers) {
    Load("sv", {{"a", "ett"}});
    int raised = 0;
    Language::OnLanguageChanged.Subscribe([&] { ++raised; });
    engine::World::Get().Reset();
    // Raised after the reset on purpose: a handler that survived it would bring the counter to 1.
    Language::OnLanguageChanged.Raise();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Language::GetCurrent(), "en");
    EXPECT_TRUE(Language::languageKeys.empty());
}

TEST(LanguageNames, EveryOfferedLanguageHasItsOwnName) {
    // NativeName hands an unknown code back unchanged, as "xx" shows below, so a result that
    // differs from the code means a name exists.
    for (const auto& code : Language::supportedLanguages) EXPECT_NE(Language::NativeName(code), code);
    EXPECT_EQ(Language::NativeName("de"), "Deutsch");
    EXPECT_EQ(Language::NativeName("xx"), "xx");
}

TEST(LocalizationSkins, UniformAndRegionFollowTheLanguage) {
    using U = CharacterUniformId;
    using R = LocalizationRegionId;
    // Uniform and region are separate choices: "sv" and "es" get Uniform2 but stay in World.
    // Matching is case-sensitive, so "JA" is treated like an unknown code.
    const struct {
        const char* language;
        U uniform;
        R region;
    } cases[] = {{"ja", U::Uniform3, R::Asia},  {"zh", U::Uniform3, R::Asia},  {"ko", U::Uniform3, R::Asia},
                 {"th", U::Uniform3, R::Asia},  {"sv", U::Uniform2, R::World}, {"es", U::Uniform2, R::World},
                 {"en", U::Uniform1, R::World}, {"de", U::Uniform1, R::World}, {"pl", U::Uniform1, R::World},
                 {"", U::Uniform1, R::World},   {"JA", U::Uniform1, R::World}};
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::LanguageToUniform(c.language), c.uniform) << c.language;
        EXPECT_EQ(Localization::LanguageToRegion(c.language), c.region) << c.language;
    }
    const Localization fresh;
    EXPECT_EQ(fresh.uniformId, U::Uniform1);
    EXPECT_EQ(fresh.regionId, R::World);
}

TEST(LanguageDeviceCodes, SystemLanguagesMapToTheGamesCodes) {
    // The result need not be an offered language: "pl" stays "pl" here and is turned into English
    // later. Chinese depends on the script: "Hans" or none gives "zh", while "Hant" gives "en" at
    // once.
    const struct {
        engine::SystemLanguage device;
        const char* code;
    } cases[] = {
        {{"sv", ""}, "sv"},      {{"ja", ""}, "ja"},    {{"pl", ""}, "pl"},     {{"zh", "Hans"}, "zh"},
        {{"zh", ""}, "zh"},      {{"zh", "Hant"}, "en"}, {{"he", ""}, "iw"},     {{"id", ""}, "in"},
        {{"be", ""}, "by"},      {{"nb", ""}, "no"},    {{"hr", ""}, "sh"},     {{"xx", ""}, "en"},
        {{"", ""}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InitLanguagesCommand::DeviceLanguageCode(c.device), c.code)
            << c.device.language << "-" << c.device.script;
    }
}

}  // namespace
