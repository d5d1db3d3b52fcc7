/*
 * Checks that labels and localized objects show what belongs to the chosen language. A
 * TextIDHelper looks up its id in the current language and writes the result to a text component
 * below its object, both when it is switched on and when Language::OnLanguageChanged is raised. A
 * LocalizedContentContainer instead switches whole objects on and off when SetLanguage is called
 * on it. Frames are run by hand, because a destroyed object is only gone after one.
 */
#include <gtest/gtest.h>

#include "localization/Language.h"
#include "localization/LocalizedContent.h"
#include "localization/TextIDHelper.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/Text.h"

using namespace kelvaro;

namespace {

class LocalizationTextIDHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // Injecting does not select, and the reset leaves English current, so each test starts
        // with "Play" even though German is loaded last.
        Language::Instance().InjectLanguage("en", {{"home.play", "Play"}});
        Language::Instance().InjectLanguage("de", {{"home.play", "Spielen"}});
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // The language is set before the event is raised, because the helpers read the current
    // language when they are called.
    static void SwitchTo(const char* language) {
        Language::SetCurrent(language);
        Language::OnLanguageChanged.Raise();
    }
    static void Frame() { engine::World::Get().RunFrame(1.0f / 60.0f); }

    // A button whose label sits on a child, as interface prefabs have it.
    engine::TextRenderer* MakeLabelledButton(TextIDHelper*& helper, const char* textID) {
        auto* button = engine::GameObject::Create("Button");
        auto* label = engine::GameObject::Create("Label", button->transform());
        auto* text = label->AddComponent<engine::TextRenderer>();
        // Switched off while the helper is added, so that its id is set before it first becomes
        // active. Otherwise it would start with an empty id and show nothing until the next
        // switch.
        button->SetActive(false);
        helper = button->AddComponent<TextIDHelper>();
        helper->textID = textID;
        button->SetActive(true);
        return text;
    }
};

TEST_F(LocalizationTextIDHelperTest, ShowsTheTextAndFollowsLanguageSwitches) {
    TextIDHelper* helper = nullptr;
    engine::TextRenderer* text = MakeLabelledButton(helper, "home.play");
    EXPECT_EQ(text->text(), "Play");

    SwitchTo("de");
    EXPECT_EQ(text->text(), "Spielen");

    // Switched off it stops following; switched on again it catches up.
    helper->gameObject()->SetActive(false);
    SwitchTo("en");
    EXPECT_EQ(text->text(), "Spielen");
    helper->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Play");

    // Once destroyed, a switch reaches it no more.
    engine::GameObject::Destroy(helper->gameObject());
    Frame();
    SwitchTo("de");
    // Counting the handlers shows that the helper unsubscribed; unchanged text alone would not
    // prove it.
    EXPECT_EQ(Language::OnLanguageChanged.Count(), 0u);
}

TEST_F(LocalizationTextIDHelperTest, InterfaceTextIsPreferredOverWorldText) {
    auto* panel = engine::GameObject::Create("Panel");
    // Created before the label on purpose: a search that simply took the first text element would
    // pick this one.
    auto* sign = engine::GameObject::Create("Sign", panel->transform())->AddComponent<engine::TextRenderer>();
    auto* label = engine::GameObject::Create("Label", panel->transform())->AddComponent<engine::Text>();
    panel->AddComponent<TextIDHelper>()->textID = "home.play";
    // The panel was already active when the id was set, so the text has to be refreshed by hand.
    panel->GetComponent<TextIDHelper>()->UpdateText();
    EXPECT_EQ(label->text(), "Play");
    EXPECT_EQ(sign->text(), "");
}

TEST_F(LocalizationTextIDHelperTest, EmptyIdOrNoTextElementIsLeftAlone) {
    TextIDHelper* helper = nullptr;
    engine::TextRenderer* text = MakeLabelledButton(helper, "");
    text->SetText("authored");
    // Started after the button is built, so only the switch and the bare helper below can add
    // lines.
    engine::LogCapture log;
    SwitchTo("de");
    EXPECT_EQ(text->text(), "authored");

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<TextIDHelper>();
    bare->textID = "home.play";
    // There is no text element to write to, and the helper returns without logging.
    bare->UpdateText();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationTextIDHelperTest, MissingTextShowsNothing) {
    TextIDHelper* helper = nullptr;
    // Started before the button is built, because the missing key is reported as soon as the
    // helper becomes active.
    engine::LogCapture log;
    engine::TextRenderer* text = MakeLabelledButton(helper, "nowhere");
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(log.Contains("key=nowhere"));
}

TEST_F(LocalizationTextIDHelperTest, ContainerShowsTheLanguagesContentOrTheDefault) {
    auto* root = engine::GameObject::Create("Signs");
    auto* container = root->AddComponent<LocalizedContentContainer>();
    container->defaultLanguage = "en";
    // Registers one child per call. A language may occur more than once, and all of its entries
    // are then shown together.
    auto add = [&](const char* language) {
        auto* content = engine::GameObject::Create(language, root->transform())->AddComponent<LocalizedContent>();
        content->language = language;
        container->content.emplace_back(content);
        return content->gameObject();
    };
    engine::GameObject* en = add("en");
    engine::GameObject* ja = add("ja");
    engine::GameObject* ja2 = add("ja");

    container->SetLanguage("ja");
    EXPECT_FALSE(en->activeSelf());
    EXPECT_TRUE(ja->activeSelf());
    EXPECT_TRUE(ja2->activeSelf());
    EXPECT_EQ(container->activeContent.size(), 2u);

    // No entry is for "pl", so the default "en" is shown and the Japanese objects are switched
    // off.
    container->SetLanguage("pl");
    EXPECT_TRUE(en->activeSelf());
    EXPECT_FALSE(ja->activeSelf());
    ASSERT_EQ(container->activeContent.size(), 1u);
    EXPECT_EQ(container->activeContent[0]->gameObject(), en);

    // An entry whose object is gone is skipped.
    engine::GameObject::Destroy(ja);
    Frame();
    container->SetLanguage("ja");
    // Of the two Japanese entries only the second still has an object. One match is enough, so the
    // default is not used.
    EXPECT_EQ(container->activeContent.size(), 1u);
}

}  // namespace
