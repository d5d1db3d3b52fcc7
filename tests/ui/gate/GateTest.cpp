/*
 * Exercises the gate that asks for a small sum in its two forms: the panel on the settings canvas,
 * and the self-contained one that the promo button creates. The tests read the expected answer
 * from the gate, tap a digit and wait past the half second it takes to check. Links go to a
 * recording opener, so a test can see which would have been opened. Other tests cover the wording
 * of the sums and of the button in several languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "localization/Language.h"
#include "platform/host/LinkOpener.h"
#include "platform/ui/Text.h"
#include "ui/crosspromo/QuorvanePromoButton.h"
#include "ui/gate/QuorvaneGate.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/gate/Sum.h"
#include "ui/settings/SettingsView.h"

using namespace kelvaro;

namespace {

constexpr const char* GATE = "02_PersistentUI/SettingsCanvas/Gate";
// Each digit stands at the index equal to its value, which Wrong relies on.
const std::string DIGITS = "0123456789";

class GateTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        auto recorder = std::make_unique<engine::RecordingLinkOpener>();
        // The raw pointer is taken before the recorder is moved away. The link opener owns it from
        // then on, and the fixture only looks at it.
        opened = recorder.get();
        engine::LinkOpener::SetCurrent(std::move(recorder));
        LoadHome();
        // The panel gate sits on the settings canvas, so that screen has to be up before the gate
        // can be tapped.
        context->dispatcher().Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::Settings});
        Seconds(1.0f);
    }
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        // The scenes go down first, while the recorder is still in place. Once it has been
        // replaced, `opened` must no longer be used.
        engine::LinkOpener::SetCurrent(nullptr);
    }
    QuorvaneGateView* gate() { return ViewAt<QuorvaneGateView>(GATE); }
    QuorvanePromoButton* OpenParentAreaForItsPromoButton() {
        context->dispatcher().Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::ParentArea});
        Seconds(1.0f);
        return ViewAt<QuorvanePromoButton>("02_PersistentUI/ParentAreaCanvas/Content/Panel/Promo");
    }
    static std::string Digit(const std::string& digit) { return std::string(GATE) + "/Container/Panel/Digit" + digit; }
    // Moves three digits on and wraps at ten, so \"8\" gives \"1\" and the result is never the
    // answer itself. The answer has to be a single digit.
    static std::string Wrong(const std::string& answer) { return std::string(1, DIGITS[(DIGITS.find(answer) + 3) % 10]); }
    std::string TextOf(const std::string& path) {
        return engine::ScriptDriver::FindObject(path)->GetComponent<engine::Text>()->text();
    }

    // A tap on an object outside the scenes' paths (the self-contained gate lives where it was made).
    static void TapOn(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        // The screen point depends on the layout, so the layout is brought up to date before the
        // point is computed.
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object)) canvas->UpdateLayout();
        const auto point = engine::ScriptDriver::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        engine::Input::InjectPointerDown(*point);
        // Frames run between press and release so that the two are handled as separate steps.
        Frames(2);
        engine::Input::InjectPointerUp(*point);
        Frames(2);
    }

    engine::RecordingLinkOpener* opened = nullptr;
};

TEST_F(GateTest, OneAnswerDecidesAndOnlyItsOwnCallbackRuns) {
    enum class Answer { Right, Wrong, Close, Back };
    struct Case {
        const char* what;
        Answer answer;
        std::string expected;
    };
    for (const Case& c : {Case{"right digit", Answer::Right, "success"}, Case{"wrong digit", Answer::Wrong, "failure"},
                          Case{"close button", Answer::Close, "cancel"}, Case{"back key", Answer::Back, "cancel"}}) {
        SCOPED_TRACE(c.what);
        // Every callback adds its name, and the whole list is compared at the end, so a second
        // callback or the same one run twice fails the case.
        std::vector<std::string> ran;
        gate()->Show([&] { ran.push_back("success"); }, [&] { ran.push_back("failure"); },
                     [&] { ran.push_back("cancel"); });
        Frames(1);
        ASSERT_TRUE(gate()->isShown());
        // Read before the tap, since both the right and the wrong digit are derived from it.
        const std::string answer = gate()->currentTask()->result;
        switch (c.answer) {
            case Answer::Right: Tap(Digit(answer)); break;
            case Answer::Wrong: Tap(Digit(Wrong(answer))); break;
            case Answer::Close: Tap(std::string(GATE) + "/Container/Panel/Close"); break;
            case Answer::Back: PressBack(); break;
        }
        if (c.answer == Answer::Right || c.answer == Answer::Wrong) {
            EXPECT_TRUE(ran.empty()) << "the digit is checked half a second later";
            // A second digit during the check changes nothing.
            Tap(Digit(c.answer == Answer::Right ? Wrong(answer) : answer));
            EXPECT_EQ(TextOf(std::string(GATE) + "/Container/Panel/TaskBox/Answer/Result"),
                      c.answer == Answer::Right ? answer : Wrong(answer));
        }
        Seconds(0.6f);
        EXPECT_EQ(ran, std::vector<std::string>{c.expected});
        EXPECT_FALSE(gate()->isShown());
        // The back key that cancelled the gate belongs to it alone: settings stay open.
        EXPECT_TRUE(engine::ScriptDriver::FindObject("02_PersistentUI/SettingsCanvas/Content")->activeSelf());
    }
    // The panel gate only reports its result: even the right answer opens no link by itself.
    EXPECT_TRUE(opened->opened.empty());
}

TEST_F(GateTest, EveryTaskIsAOneDigitSumWrittenInTheWordsOfEachLanguage) {
    for (const std::string& language : Language::supportedLanguages) {
        SCOPED_TRACE(language);
        context->dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(language);
        ASSERT_EQ(Language::GetCurrent(), language);
        // The lists are fetched again after each change of language, because their sums are
        // spelled in the current one.
        for (const auto& tasks : {PanelTasks(), StandaloneTasks()}) {
            ASSERT_FALSE(tasks.empty());
            std::vector<std::string> answers;
            for (const Sum& sum : tasks) {
                ASSERT_EQ(sum.result.size(), 1u) << sum.task;
                EXPECT_NE(DIGITS.find(sum.result), std::string::npos) << sum.task;
                EXPECT_EQ(sum.task.find_first_of(DIGITS), std::string::npos) << "a digit in \"" << sum.task << "\"";
                EXPECT_EQ(sum.task.substr(sum.task.size() - 2), " =") << sum.task;
                answers.push_back(sum.result);
            }
            // std::unique only finds equal neighbours, so the answers are sorted first. It returns
            // the end when there are no duplicates.
            std::sort(answers.begin(), answers.end());
            EXPECT_EQ(std::unique(answers.begin(), answers.end()), answers.end()) << "two tasks share an answer";
        }
        // The words are the language's own: the answer follows from them.
        const Sum sum = Sum::Spelled(3, 4);
        EXPECT_EQ(sum.task, Language::GetText("gate.number.3") + " + " + Language::GetText("gate.number.4") + " =");
        EXPECT_EQ(sum.result, "7");
    }
    context->dispatcher().Dispatch<EventId::CHANGE_LANGUAGE>(std::string("de"));
    // The loop compares the sum with the same text table it is built from. This fixed German
    // sentence checks the words themselves.
    EXPECT_EQ(Sum::Spelled(3, 4).task, "drei + vier =");
}

TEST_F(GateTest, ThePromoButtonOpensTheStoreSearchDirectlyOrOnlyThroughItsOwnGate) {
    auto* button = OpenParentAreaForItsPromoButton();
    ASSERT_NE(button, nullptr);
    const std::string search = QuorvanePromoButton::GOOGLE_PLAY_LINK();
    ASSERT_FALSE(search.empty());

    button->forceShowingGate = false;
    log.Clear();
    button->OpenStore();
    // Without the gate, opening the store logs two matching lines. With the gate only one appears
    // at first, which tells the two paths apart.
    EXPECT_EQ(log.Count("[QuorvanePromoButton::OpenStore] open store"), 2u);
    EXPECT_EQ(opened->opened, std::vector<std::string>{search});

    button->forceShowingGate = true;
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        // Links and log are cleared for each case, so the wrong answer's result and the right
        // one's are judged separately.
        opened->opened.clear();
        log.Clear();
        button->OpenStore();
        EXPECT_EQ(log.Count("[QuorvanePromoButton::OpenStore] open store"), 1u);
        ASSERT_TRUE(button->gate);
        Frames(2);
        auto* standalone = button->gate->GetComponent<QuorvaneGate>();
        ASSERT_NE(standalone, nullptr);
        EXPECT_EQ(standalone->shopURL, search);
        EXPECT_EQ(standalone->headline->text(), "Answer to continue");
        const std::string answer = standalone->correctResult;
        engine::Transform* panel = button->gate->transform()->Find("Container/Panel");
        ASSERT_NE(panel, nullptr);
        // In the wrong case the right digit follows and must not open the store. In the right case
        // the same digit is tapped twice and must open it once.
        TapOn(panel->Find("Digit" + (right ? answer : Wrong(answer)))->gameObject());
        TapOn(panel->Find("Digit" + answer)->gameObject());  // ignored: the first digit decides
        Seconds(0.6f);
        EXPECT_FALSE(button->gate) << "the gate destroys itself";
        EXPECT_EQ(opened->opened, right ? std::vector<std::string>{search} : std::vector<std::string>{});
    }
}

TEST_F(GateTest, ThePromoButtonSpeaksTheDevicesLanguageOrEnglish) {
    auto* button = OpenParentAreaForItsPromoButton();
    ASSERT_NE(button, nullptr);
    struct Case {
        const char* code;
        const char* caption;
        const char* headline;
    };
    // \"pl\" shows the fallback to the English texts. The Italian headline ends in a space, and
    // the comparison includes it.
    for (const Case c : {Case{"pt", "Mais Apps", "Responda para continuar"}, Case{"pl", "More Apps", "Answer to continue"},
                         Case{"zh-Hanst", "更多 App", "回答以繼續"}, Case{"it", "Più App", "Rispondi per continuare "}}) {
        SCOPED_TRACE(c.code);
        button->SetLocale(c.code);
        EXPECT_EQ(button->moreApps->text(), c.caption);
        EXPECT_EQ(button->gateHeadline, c.headline);
    }
    EXPECT_EQ(button->supportedLanguages.size(), 16u);
    EXPECT_EQ(QuorvanePromoButton::TableCode("zh"), "zh-Hans");
}

}  // namespace
