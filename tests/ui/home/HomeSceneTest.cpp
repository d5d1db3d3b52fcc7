/*
 * Plays through the home screen in its real scene: registration, the ways to the station and to
 * settings, the back key, the officer who pops up, and the decorations that answer a touch. Taps
 * and back presses go in as input, and the results are read from the mediators' states, the back
 * stack in UIState, the object transforms and the log. Showing and hiding take time, so a check
 * made right after a tap sees the state in between, and one after a wait sees the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "decorations/TouchReaction.h"
#include "platform/ui/Graphic.h"
#include "ui/home/HomeRandomAnimation.h"
#include "core/scenes/SceneNames.h"
#include "state/ProgressMarkerId.h"
#include "state/UserState.h"
#include "ui/home/HomeMediator.h"
#include "ui/home/HomeView.h"
#include "ui/settings/SettingsMediator.h"
#include "ui/settings/SettingsView.h"
#include "ui/state/UIState.h"

using namespace kelvaro;
using State = UIScreenMediator::State;

namespace {

constexpr const char* HOME_VIEW = "04_Home/HomeCanvas";
constexpr const char* START = "04_Home/HomeCanvas/Content/StartButton";
constexpr const char* SETTINGS_BUTTON = "04_Home/HomeCanvas/Content/SettingsButton";
constexpr const char* SETTINGS_VIEW = "02_PersistentUI/SettingsCanvas";

class HomeSceneTest : public screens_test::ScreenSceneFixture {
protected:
    HomeView* home() { return ViewAt<HomeView>(HOME_VIEW); }
    HomeMediator* homeMediator() { return MediatorOf<HomeMediator>(home()); }
    SettingsMediator* settingsMediator() { return MediatorOf<SettingsMediator>(ViewAt<SettingsView>(SETTINGS_VIEW)); }
    static engine::GameObject* Find(const std::string& path) { return engine::ScriptDriver::FindObject(path); }
    // A finger down on the object and one frame, without lifting it.
    static void Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        // The layout has to be current, or the point computed next could miss the object.
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object)) canvas->UpdateLayout();
        const auto point = engine::ScriptDriver::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << path;
        engine::Input::InjectPointerDown(*point);
        Frames(1);
        // The release is put in without running a frame, so the caller still sees what the press
        // alone has caused. It is handled in the next frame the caller runs.
        engine::Input::InjectPointerUp(*point);
    }
};

TEST_F(HomeSceneTest, RegisteringStartsTheScreenShownWithMusicAndTheQuitAction) {
    LoadHome();
    ASSERT_NE(homeMediator(), nullptr);
    EXPECT_EQ(homeMediator()->state(), State::Shown);
    EXPECT_TRUE(homeMediator()->acceptingInput());
    EXPECT_EQ(Bound<UIState>()->currentScene, SceneNames::Home);
    EXPECT_EQ(Bound<UIState>()->backButtonActionIds(), (std::vector<std::string>{"home"}));
    EXPECT_TRUE(log.Contains("[HomeMediator::OnRegister] Main music playing=True"));

    // The quit request is global. It is cleared before the press so that an old one cannot pass
    // the check, and afterwards so that it does not reach the next test.
    engine::Application::ClearQuitRequest();
    PressBack();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ClearQuitRequest();
}

TEST_F(HomeSceneTest, TheFirstVisitIsMarkedAndSavedOnceAndTheOfficerIsThereFromTheStart) {
    LoadHome();
    UserState* user = Bound<UserState>();
    EXPECT_TRUE(user->HasProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED));
    engine::GameObject* officer = engine::ScriptDriver::FindObject("04_Home/HomeCanvas/Officer");
    ASSERT_NE(officer, nullptr);
    EXPECT_TRUE(officer->activeInHierarchy());
    // Counted after the first visit has been saved. The second visit is compared with this number,
    // so other saves made while loading do not matter.
    const std::size_t saves = log.Count("[StorageService::Save]");

    // Only the home scene is unloaded. The user state stays, and with it the marker, so the second
    // load is a return visit.
    engine::SceneManager::UnloadSceneAsync(SceneNames::Home);
    Frames(3);
    Load(SceneNames::Home);
    Frames(2);
    EXPECT_TRUE(user->HasProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED));
    EXPECT_EQ(log.Count("[StorageService::Save]"), saves);
}

TEST_F(HomeSceneTest, StartLeadsToTheTutorialUntilItIsFinished) {
    struct Case {
        bool tutorialFinished;
        const char* target;
    };
    for (const Case c : {Case{false, SceneNames::TUTORIAL_STATION}, Case{true, SceneNames::STATION}}) {
        // Each target needs a fresh start, because the case before has left home for another
        // scene.
        TearDown();
        SetUp();
        engine::LogCapture caseLog;
        // The marker goes on the user state of the context just set up, and before home loads, so
        // that Start finds it.
        if (c.tutorialFinished) Bound<UserState>()->AddProgressMarker(ProgressMarkerId::STATION_TUTORIAL_FINISHED);
        LoadHome();
        Tap(START);
        Tap(START);  // a second touch is ignored
        EXPECT_FALSE(homeMediator()->acceptingInput());
        Seconds(1.0f);
        Frames(5);
        EXPECT_TRUE(IsLoaded(c.target)) << c.target;
        EXPECT_FALSE(IsLoaded(SceneNames::Home)) << c.target;
        // Two taps but one transition: the first has already stopped the screen from accepting
        // input.
        EXPECT_EQ(caseLog.Count("[UITransitionMediator::Show] Showing UI transition"), 1u) << c.target;
    }
}

TEST_F(HomeSceneTest, SettingsOpensOverHomeAndTheBackKeyBringsHomeBack) {
    LoadHome();
    Tap(SETTINGS_BUTTON);
    // The first tap has started hiding home, so this one must not show the settings a second time.
    Tap(SETTINGS_BUTTON);  // the home screen is already hiding
    EXPECT_EQ(homeMediator()->state(), State::Hiding);
    EXPECT_EQ(log.Count("Showing screen with id=Settings"), 1u);
    Seconds(1.0f);
    ASSERT_EQ(settingsMediator()->state(), State::Shown);
    EXPECT_EQ(homeMediator()->state(), State::Hidden);
    EXPECT_EQ(Bound<UIState>()->backButtonActionIds(), (std::vector<std::string>{"home", "settings"}));

    engine::Application::ClearQuitRequest();
    PressBack();
    // Long enough for both steps: settings slide out and home comes back in.
    Seconds(1.5f);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(settingsMediator()->state(), State::Hidden);
    EXPECT_EQ(homeMediator()->state(), State::Shown);
    EXPECT_TRUE(homeMediator()->acceptingInput());
    EXPECT_EQ(Bound<UIState>()->backButtonActionIds(), (std::vector<std::string>{"home"}));
}

TEST_F(HomeSceneTest, ABackPressWhileSettingsSlidesInIsSpentButLeavesItOpen) {
    LoadHome();
    Tap(SETTINGS_BUTTON);
    // Five frames are well inside the slide, which is over after the one second that the test
    // above waits.
    Frames(5);
    PressBack();
    Seconds(1.5f);
    EXPECT_EQ(settingsMediator()->state(), State::Shown);
    // The press has used up the settings entry although the screen stays open, so only home's
    // action is left on the stack.
    EXPECT_EQ(Bound<UIState>()->backButtonActionIds(), (std::vector<std::string>{"home"}));
}

TEST_F(HomeSceneTest, StartIsObeyedWhileTheScreenFadesTowardsSettings) {
    LoadHome();
    Tap(SETTINGS_BUTTON);
    // Called on the view directly while home is already hiding, and it still has to start the
    // transition.
    home()->OnStart();
    EXPECT_EQ(log.Count("[UITransitionMediator::Show] Showing UI transition"), 1u);
}

TEST_F(HomeSceneTest, TheOfficerPopsUpPlaysOneAnimationAndDucksAwayAgainAndAgain) {
    LoadHome();
    engine::GameObject* holder = engine::ScriptDriver::FindObject("04_Home/HomeCanvas/Officer/Holder");
    ASSERT_NE(holder, nullptr);
    // Right after loading the officer is down, so this is his hidden height, below zero.
    const float hidden = holder->transform()->localPosition().y;
    EXPECT_LT(hidden, 0.0f);
    // Two full cycles at most take 2 x (7 s wait + 1 s up + the longest animation + 1 s down).
    int ups = 0;
    // Remembering the last frame counts only the change from down to up, so a long stay counts
    // once.
    bool wasUp = false;
    // At 60 frames a second this allows up to 40 s, and the loop ends as soon as he has come up
    // twice.
    for (int frame = 0; frame < 60 * 40 && ups < 2; ++frame) {
        Frames(1);
        const bool up = holder->transform()->localPosition().y > -1.0f;
        if (up && !wasUp) ++ups;
        wasUp = up;
    }
    EXPECT_EQ(ups, 2);
    // Gives the second appearance time to start its animation, so that an unknown name would be in
    // the log by the next check.
    Seconds(3.0f);
    EXPECT_FALSE(log.Contains("has no animation named"));
}

TEST_F(HomeSceneTest, EveryDecorationAnswersATouchInTheSameFrameWithItsSoundAndASquash) {
    LoadHome();
    Seconds(1.5f);  // everything has popped in
    struct Case {
        const char* path;
        const char* sound;
    };
    const Case cases[] = {
        {"04_Home/HomeCanvas/Station/Car/Art", "BoatAlarm"},
        {"04_Home/HomeCanvas/Station/Light/Art", "TruckAlarmEU"},
        {"04_Home/HomeCanvas/Station/Star/Art", "NitroCollected"},
        {"04_Home/HomeCanvas/Station/Flag/Art", "CarSwitchSound"},
        {"04_Home/HomeCanvas/Station/WindowA", "LightOn"},
        {"04_Home/HomeCanvas/Sun/Art", "UICollectionSuccess"},
        {"04_Home/HomeCanvas/CloudA/Art", "Explosion"},
        {"04_Home/HomeCanvas/Content/Logo/Art", "UICollectionComplete"},
    };
    for (const Case& c : cases) {
        engine::LogCapture caseLog;
        engine::GameObject* art = Find(c.path);
        ASSERT_NE(art, nullptr) << c.path;
        // The size at rest is read before the press, as the squash is measured against it in the
        // very next frame.
        const float restX = art->transform()->localScale().x;
        Press(c.path);
        EXPECT_TRUE(caseLog.Contains(std::string("Requested to play ") + c.sound)) << c.path;
        EXPECT_GT(art->transform()->localScale().x, restX) << c.path;
        ASSERT_NE(art->GetComponent<TouchReaction>(), nullptr) << c.path;
        EXPECT_EQ(art->GetComponent<TouchReaction>()->touches(), 1) << c.path;
    }
    // What moves besides the squash: the light flashes, the car bounces.
    EXPECT_GT(Find("04_Home/HomeCanvas/Station/Light/Glow")->GetComponent<engine::Graphic>()->color.a, 0.0f);
    // The car was pressed first, so its bounce is now twelve frames further on: seven for the
    // other presses and these five.
    Frames(5);
    EXPECT_GT(Find("04_Home/HomeCanvas/Station/Car/Art")->transform()->localPosition().y, 0.0f);
    EXPECT_FALSE(log.Contains("[TouchReaction]"));  // no reaction without its sound or its animation
}

TEST_F(HomeSceneTest, QuickTouchesNeverShrinkWhatIsTouched) {
    LoadHome();
    Seconds(1.5f);
    const char* car = "04_Home/HomeCanvas/Station/Car/Art";
    // A press comes every three frames, while the squash before it is still running. If a new
    // squash took the current size as its size at rest, the car would drift away from 1.
    for (int i = 0; i < 4; ++i) {
        Press(car);
        Frames(2);
    }
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Find(car)->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Find(car)->transform()->localScale().y, 1.0f);
}

TEST_F(HomeSceneTest, TheOfficerJumpsUpWithASoundStaysToBeSeenAndATickleKeepsHimLonger) {
    LoadHome();
    auto* officer = Find("04_Home/HomeCanvas/Officer")->GetComponent<HomeRandomAnimation>();
    ASSERT_NE(officer, nullptr);
    engine::LogCapture upLog;
    // Starts a cycle by hand instead of waiting for the next one to come round.
    officer->StartAnimation();
    int frames = 0;
    // The limit of 120 frames, about two seconds, ends the loop if he never comes up, and the
    // assertion after it then fails.
    while (!officer->isUp() && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(officer->isUp());
    EXPECT_TRUE(upLog.Contains("Requested to play Jump"));
    // Whatever animation he drew, he is still up before his time is over.
    Seconds(HomeRandomAnimation::MIN_VISIBLE_SECONDS - 0.5f);
    ASSERT_TRUE(officer->isUp());

    engine::LogCapture tickleLog;
    Press("04_Home/HomeCanvas/Officer/Holder/TickleSpot");
    EXPECT_TRUE(tickleLog.Contains("Requested to play StaffTickle"));
    // Nearly the full minimum has passed already, and the same wait again goes beyond it. He is
    // still up because the tickle starts his time anew.
    Seconds(HomeRandomAnimation::MIN_VISIBLE_SECONDS - 0.5f);
    EXPECT_TRUE(officer->isUp());
    // Then he goes down (and may come back later in a new cycle).
    bool wentDown = false;
    // Half a second of the minimum is left by now, and up to six seconds are allowed for a longer
    // animation and the way down.
    for (int frame = 0; frame < 60 * 6 && !wentDown; ++frame) {
        Frames(1);
        wentDown = !officer->isUp();
    }
    EXPECT_TRUE(wentDown);
    EXPECT_FALSE(log.Contains("has no animation named"));
}

}  // namespace
