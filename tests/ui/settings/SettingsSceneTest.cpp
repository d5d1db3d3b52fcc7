/*
 * Plays the settings screen in the real scenes: the sound switch, the language list, the back key,
 * the guarded reset and the layout at many screen shapes. OpenSettings brings the game to the open
 * screen; the tests then tap, drag or press back and compare what is seen, the services' state and
 * the saved text. The layout tests change the screen size and the safe area, which the base
 * fixture does not restore, so TearDown puts both back. Positions are read from pixel rectangles
 * after a forced layout, since layout is otherwise done late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "audio/AudioService.h"
#include "audio/AudioServiceComponent.h"
#include "core/events/EventId.h"
#include "platform/audio/AudioSource.h"
#include "localization/Language.h"
#include "platform/render/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "state/UserState.h"
#include "ui/gate/QuorvaneGateView.h"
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
    // Goes the way the game does, by an event, and gives the opening one second. A failed ASSERT
    // returns only from this helper, so the test body would still go on.
    void OpenSettings() {
        LoadHome();
        context->dispatcher().Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Settings});
        Seconds(1.0f);
        ASSERT_EQ(mediator()->state(), State::Shown);
    }
    // Simulated insets and screen size are undone before the base class clears the world; left in
    // place, they would change the layout in the tests that follow.
    void TearDown() override {
        engine::SafeArea::Simulate(std::nullopt);
        engine::Screen::ResetToDefault();
        ScreenSceneFixture::TearDown();
    }
    static void UseScreen(int width, int height) { engine::Screen::Set(width, height, width, height); }
    // Forces the layout first, so the rectangle matches the current screen and not the one of an
    // earlier frame. A missing object is recorded as a failure and gives an empty rectangle;
    // ASSERT cannot be used here because the function returns a value.
    static engine::Rect PixelRectOf(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        auto* rt = object->GetComponent<engine::RectTransform>();
        rt->ForceLayout();
        return rt->pixelRect();
    }
    // Touching edges count as inside, and half a pixel of slack absorbs rounding: against an outer
    // edge at 100, an inner edge at 99.6 passes and one at 99.4 fails. The result prints both
    // rectangles on failure and also serves as a plain condition in the scrolling loop.
    static testing::AssertionResult Inside(engine::Rect inner, engine::Rect outer) {
        const float slack = 0.5f;
        if (inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
            inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "(" << inner.x << ", " << inner.y << ", " << inner.width << " x "
                                           << inner.height << ") is not inside (" << outer.x << ", " << outer.y
                                           << ", " << outer.width << " x " << outer.height << ")";
    }
    engine::Dropdown* dropdown() {
        return engine::ScriptDriver::FindObject(std::string(PANEL) + "/Language/Dropdown")->GetComponent<engine::Dropdown>();
    }
    // Drags in twelve equal moves, one per frame, so the game sees a steady motion and not a jump.
    // A stroke of 240 pixels moves 20 per frame, and the twelfth move lands exactly on the end
    // point before the release.
    static void Stroke(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectPointerDown(from);
        Frames(1);
        for (int i = 1; i <= 12; ++i) {
            engine::Input::InjectPointerMove(from + (to - from) * (float(i) / 12.0f));
            Frames(1);
        }
        engine::Input::InjectPointerUp(to);
        Frames(2);
    }
    SettingsView* view() { return ViewAt<SettingsView>(SETTINGS_VIEW); }
    SettingsMediator* mediator() { return MediatorOf<SettingsMediator>(view()); }
    // The raw saved text. Tests search it for pieces such as a key with its value, which shows
    // that a change reached the store and not just the objects in memory.
    std::string Saved() { return engine::PreferenceStore::Shared().Get("Kelvaro_user_state"); }
};

// Clean has deleted the preferences, so the switch starts from its default, which is on. One
// switch drives two flags, and each tap must show up in the audio service, the user state, the
// picture and the saved text without a separate save.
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
    // The list and the supported languages share one order, so the selected index can be used
    // directly to look up the language code.
    EXPECT_EQ(Language::supportedLanguages[static_cast<std::size_t>(dropdown->value())], Language::GetCurrent());

    // Setting the value from code must have the same effect as a choice by hand. The checks follow
    // without a frame in between, so the change has to be applied and saved within this call.
    dropdown->SetValue(static_cast<int>(german));
    EXPECT_TRUE(log.Contains("[ParentAreaMediator::OnLanguageChanged] Changing language=de"));
    EXPECT_EQ(Language::GetCurrent(), "de");
    EXPECT_EQ(Bound<UserState>()->language.value_or(""), "de");
    EXPECT_NE(Saved().find("\"language\":\"de\""), std::string::npos) << Saved();
}

TEST_F(SettingsSceneTest, TheBackKeyClosesTheOpenListFirstAndOnlyThenTheScreen) {
    OpenSettings();
    Tap(std::string(PANEL) + "/Language/Dropdown");
    ASSERT_TRUE(dropdown()->isExpanded());
    PressBack();
    EXPECT_FALSE(dropdown()->isExpanded());
    EXPECT_EQ(mediator()->state(), State::Shown);
    // The pause keeps the second press clear of the lock that makes the back key ignore presses
    // that follow too closely. Without it, a press lost to the lock would look like a screen that
    // refuses to close.
    Seconds(1.0f);
    PressBack();
    Seconds(1.0f);
    EXPECT_EQ(mediator()->state(), State::Hidden);
}

// Follows the two barriers in front of a reset: the question, then the gate with its task. Three
// rounds are played: cancelled at the question, confirmed with a wrong digit, and confirmed with
// the right one. Only the last may dispatch the reset event.
TEST_F(SettingsSceneTest, ResetAsksFirstThenTheGateAndOnlyARightAnswerResets) {
    OpenSettings();
    engine::GameObject* question = engine::ScriptDriver::FindObject("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation");
    ASSERT_NE(question, nullptr);
    QuorvaneGateView* gate = ViewAt<QuorvaneGateView>("02_PersistentUI/SettingsCanvas/Gate");
    ASSERT_NE(gate, nullptr);
    bool reset = false;
    auto onRESET_USER = context->dispatcher().AddHandler<EventId::RESET_USER>([&] { reset = true; });
    Tap(std::string(PANEL) + "/Reset");
    EXPECT_TRUE(question->activeSelf());
    Tap("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Cancel");
    EXPECT_FALSE(question->activeSelf());
    EXPECT_FALSE(gate->isShown());

    // Confirmed, but a wrong digit: the gate closes and the progress stays as it was.
    Bound<UserState>()->AddProgressMarker("kept");
    // Saved before the snapshot is taken, so the text compared later already holds the marker and
    // a difference can only come from what the gate did.
    context->dispatcher().Dispatch<EventId::SAVE_USER_STATE>();
    const std::string before = Saved();
    const std::string digits = "0123456789";
    Tap(std::string(PANEL) + "/Reset");
    Tap("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Confirm");
    ASSERT_TRUE(gate->isShown());
    const std::string answer = gate->currentTask()->result;
    // Takes the digit after the right one and wraps at the end, so it is wrong for each possible
    // answer: 3 gives 4, and 9 gives index 10 % 10 = 0. This relies on the answer being a single
    // digit, as do the button names built below.
    const char wrong = digits[(digits.find(answer) + 1) % 10];
    Tap(std::string("02_PersistentUI/SettingsCanvas/Gate/Container/Panel/Digit") + wrong);
    // The answer is checked half a second after the tap, so 0.6 s is enough to see the outcome.
    Seconds(0.6f);
    EXPECT_FALSE(gate->isShown());
    EXPECT_FALSE(reset);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(Bound<UserState>()->HasProgressMarker("kept"));

    // Clean does not touch the quit request, so it is cleared here and again at the end; that way
    // neither an old request nor one from this round is carried over.
    engine::Application::ClearQuitRequest();
    Tap(std::string(PANEL) + "/Reset");
    Tap("02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Confirm");
    ASSERT_TRUE(gate->isShown());
    Tap("02_PersistentUI/SettingsCanvas/Gate/Container/Panel/Digit" + gate->currentTask()->result);
    EXPECT_FALSE(reset) << "the answer is checked half a second later";
    Seconds(0.6f);
    EXPECT_TRUE(reset);
    engine::Application::ClearQuitRequest();
}

TEST_F(SettingsSceneTest, ThePanelAndItsCloseButtonStayInsideTheWindowAtEveryShape) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1280, 720}, {1024, 768}, {2340, 1080}, {2560, 1080}, {640, 360},
                          {2732, 2048}, {1280, 480}, {540, 1000}};
    OpenSettings();
    const std::string panel(PANEL);
    const std::string box = "02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box";
    // The pass without a notch must come first: the loop switches the simulated insets on but
    // never off, and only TearDown removes them.
    for (const bool notch : {false, true}) {
        for (const Size& size : sizes) {
            UseScreen(size.width, size.height);
            // A notch and rounded corners on a phone held sideways or upright.
            const bool portrait = size.height > size.width;
            if (notch) {
                engine::SafeArea::Simulate(portrait ? engine::ScreenInsets{0.0f, 90.0f, 0.0f, 60.0f}
                                                    : engine::ScreenInsets{130.0f, 0.0f, 130.0f, 60.0f});
            }
            const engine::ScreenInsets in = engine::SafeArea::pixelInsets();
            // The window without its insets, read back from SafeArea so that both passes share one
            // calculation. With 130 pixels taken on the left and on the right, a width of 1280
            // leaves 1020.
            const engine::Rect safe{in.left, in.top, float(size.width) - in.left - in.right,
                                    float(size.height) - in.top - in.bottom};
            const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) +
                                     (notch ? " with a notch" : "");
            Frames(1);
            EXPECT_TRUE(Inside(PixelRectOf(panel), safe)) << what << ": the panel";
            EXPECT_TRUE(Inside(PixelRectOf(panel + "/Close"), PixelRectOf(panel))) << what << ": the close button";
            EXPECT_TRUE(Inside(PixelRectOf(panel + "/Reset"), PixelRectOf(panel))) << what << ": the reset button";
            // Grown-ups' controls: at least 7 mm on a 6-inch phone, about a tenth of the shorter side.
            const float shorter = float(std::min(size.width, size.height));
            // Measured against the shorter side, so the limit follows the shape: 48 pixels at
            // 1280x480, but 64 at 640x360 would be too strict and only 36 are asked for.
            EXPECT_GE(PixelRectOf(panel + "/Close").height, 0.1f * shorter) << what;
            // The question is opened directly on the view, because this test is about its layout
            // and not the way to it. It is closed again so that the next shape starts from the
            // plain panel.
            view()->AskReset();
            EXPECT_TRUE(Inside(PixelRectOf(box), safe)) << what << ": the reset question";
            view()->CancelReset();
        }
    }
}

// Each language is picked by hand: open the list, drag until the row is in view, then press it.
// The two sizes are a very wide screen and a small one, where space for the list is tightest.
TEST_F(SettingsSceneTest, EveryLanguageOfTheOpenListCanBeReachedAndChosenOnWideAndSmallScreens) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{2560, 1080}, Size{640, 360}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Set before the scenes are loaded, so the screen is built at this size from the start. It
        // must also follow the TearDown of the round before, which resets the size.
        UseScreen(size.width, size.height);
        OpenSettings();
        engine::Dropdown* list = dropdown();
        const std::size_t count = Language::supportedLanguages.size();
        ASSERT_EQ(list->options.size(), count);
        const engine::Rect screen{0.0f, 0.0f, float(size.width), float(size.height)};
        // From the last row up, so that each pick starts at the other end of the list.
        for (std::size_t k = 0; k < count; ++k) {
            // Alternates between the two ends and works inwards, visiting each row once. With five
            // rows the order is 4, 0, 3, 1, 2, so the first picks need the longest drags in both
            // directions.
            const std::size_t i = k % 2 == 0 ? count - 1 - k / 2 : k / 2;
            Tap(std::string(PANEL) + "/Language/Dropdown");
            ASSERT_TRUE(list->isExpanded());
            // Looked up again after each opening, so nothing here depends on the list objects of
            // an earlier opening.
            engine::Transform* root = list->list()->transform();
            auto* viewport = root->Find("List/Viewport")->gameObject()->GetComponent<engine::RectTransform>();
            auto* item = root->Find("List/Viewport/Content/Item " + std::to_string(i))
                             ->gameObject()->GetComponent<engine::RectTransform>();
            viewport->ForceLayout();
            EXPECT_TRUE(Inside(root->Find("List")->gameObject()->GetComponent<engine::RectTransform>()->pixelRect(),
                               screen));
            // Drag the list until the row is whole in view: half a viewport at a time.
            const engine::Rect view = viewport->pixelRect();
            // The limit of 40 strokes turns a list that cannot scroll far enough into a failure at
            // the ASSERT below instead of an endless loop.
            for (int guard = 0; guard < 40 && !Inside(item->pixelRect(), view); ++guard) {
                // A row further along y than the middle is brought closer by dragging the other
                // way. Each stroke covers 0.4 of the viewport height from its centre, so it ends a
                // tenth of the height short of the edge and stays within the list.
                const float step = item->pixelRect().center().y > view.center().y ? -0.4f : 0.4f;
                Stroke(view.center(), view.center() + engine::Vector2{0.0f, step * view.height});
                viewport->ForceLayout();
            }
            ASSERT_TRUE(Inside(item->pixelRect(), view)) << "row " << i << " never scrolled into view";
            // The limit is 28.8 pixels at a height of 360 and 86.4 at 1080.
            EXPECT_GE(item->pixelRect().height, 0.08f * float(size.height)) << "a row is big enough to touch";
            const engine::Vector2 centre = item->pixelRect().center();
            engine::Input::InjectPointerDown(centre);
            Frames(2);
            engine::Input::InjectPointerUp(centre);
            Frames(2);
            EXPECT_FALSE(list->isExpanded()) << "row " << i;
            EXPECT_EQ(list->value(), static_cast<int>(i));
            EXPECT_EQ(Language::GetCurrent(), Language::supportedLanguages[i]);
        }
        // Restarts the whole game for the next size, so the chosen language and the open screen do
        // not carry over. Pointers such as list must not be used after this. The last round also
        // ends with SetUp, which leaves a live fixture for the TearDown that the test framework
        // calls itself.
        TearDown();
        SetUp();
    }
}

}  // namespace
