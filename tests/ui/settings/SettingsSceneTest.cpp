#include <gtest/gtest.h>

#include <string>

#include "../screens/ScreenSceneFixture.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "core/events/EventId.h"
#include "platform/audio/AudioSource.h"
#include "localization/Language.h"
#include "platform/ui/Dropdown.h"
#include "state/UserState.h"
#include "ui/settings/SettingsMediator.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SimpleToggle.h"

using namespace kelvaro;
using State = UIScreenMediator::State;

namespace {

constexpr const char* SETTINGS_VIEW = "02_PersistentUI/SettingsCanvas";
constexpr const char* PANEL = "02_PersistentUI/SettingsCanvas/Content/Panel";

class SettingsSceneTest : public screens_test::ScreenSceneFixture {
protected:
    void OpenSettings() {
        LoadHome();
        context->dispatcher().Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Settings});
        Seconds(1.0f);
        ASSERT_EQ(mediator()->state(), State::Shown);
    }
    SettingsView* view() { return ViewAt<SettingsView>(SETTINGS_VIEW); }
    SettingsMediator* mediator() { return MediatorOf<SettingsMediator>(view()); }
    std::string Saved() { return engine::PreferenceStore::Shared().Get("Kelvaro_user_state"); }
};

TEST_F(SettingsSceneTest, TheSoundSwitchTurnsMusicAndEffectsTogetherAndSavesThem) {
    OpenSettings();
    AudioService* audio = Bound<AudioService>();
    UserState* user = Bound<UserState>();
    engine::GameObject* on = engine::ScriptDriver::FindObject(std::string(PANEL) + "/Sound/Toggle/On");
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->activeSelf());

    Tap(std::string(PANEL) + "/Sound/Toggle");
    EXPECT_FALSE(audio->musicActive());
    EXPECT_FALSE(audio->effectsActive());
    EXPECT_FALSE(user->musicActive);
    EXPECT_FALSE(user->sfxActive);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_NE(Saved().find("\"musicActive\":false"), std::string::npos) << Saved();
    EXPECT_NE(Saved().find("\"sfxActive\":false"), std::string::npos) << Saved();

    Tap(std::string(PANEL) + "/Sound/Toggle");
    EXPECT_TRUE(audio->musicActive());
    EXPECT_TRUE(user->sfxActive);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(audio->component()->backgroundSource()->isPlaying());
    EXPECT_NE(Saved().find("\"musicActive\":true"), std::string::npos) << Saved();
}

TEST_F(SettingsSceneTest, TheDropDownListsEveryLanguageByItsOwnNameAndSwitchesToTheChosenOne) {
    OpenSettings();
    auto* dropdown = engine::ScriptDriver::FindObject(std::string(PANEL) + "/Language/Dropdown")
                         ->GetComponent<engine::Dropdown>();
    ASSERT_EQ(dropdown->options.size(), Language::supportedLanguages.size());
    std::size_t german = 0;
    for (std::size_t i = 0; i < Language::supportedLanguages.size(); ++i) {
        EXPECT_EQ(dropdown->options[i], Language::NativeName(Language::supportedLanguages[i]));
        if (Language::supportedLanguages[i] == "de") german = i;
    }
    EXPECT_EQ(Language::supportedLanguages[static_cast<std::size_t>(dropdown->value())], Language::GetCurrent());

    dropdown->SetValue(static_cast<int>(german));
    EXPECT_TRUE(log.Contains("[ParentAreaMediator::OnLanguageChanged] Changing language=de"));
    EXPECT_EQ(Language::GetCurrent(), "de");
    EXPECT_EQ(Bound<UserState>()->language.value_or(""), "de");
    EXPECT_NE(Saved().find("\"language\":\"de\""), std::string::npos) << Saved();
}

TEST_F(SettingsSceneTest, ResetAsksFirstAndOnlyTheConfirmationResets) {
    OpenSettings();
    engine::GameObject* question = engine::ScriptDriver::FindObject("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation");
    ASSERT_NE(question, nullptr);
    bool reset = false;
    auto onRESET_USER = context->dispatcher().AddHandler<EventId::RESET_USER>([&] { reset = true; });
    Tap(std::string(PANEL) + "/Reset");
    EXPECT_TRUE(question->activeSelf());
    Tap("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Cancel");
    EXPECT_FALSE(question->activeSelf());
    EXPECT_FALSE(reset);

    engine::Application::ClearQuitRequest();
    Tap(std::string(PANEL) + "/Reset");
    Tap("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Confirm");
    EXPECT_TRUE(reset);
    engine::Application::ClearQuitRequest();
}

}  // namespace
