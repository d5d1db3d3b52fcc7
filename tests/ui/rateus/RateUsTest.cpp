/*
 * Follows the rate-us popup from request to close: the first question leads to a rate or a support
 * panel, and a yes there has to pass the parent gate before a page opens. The tests call the
 * view's button handlers directly and read the mediator's state, the active panel and the recorded
 * links. SetUp does not load the home scene, so a test can prepare the state first and must then
 * call LoadHome itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "platform/host/LinkOpener.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/rateus/RateUsMediator.h"
#include "ui/rateus/RateUsView.h"
#include "ui/widgets/FadeableCanvasGroup.h"
#include "ui/state/UIState.h"

using namespace kelvaro;
using State = UIScreenMediator::State;

namespace {

constexpr const char* RATE_US = "02_PersistentUI/RateUsCanvas";

class RateUsTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        auto recorder = std::make_unique<engine::RecordingLinkOpener>();
        // Ownership moves to the opener on the next line, so this pointer is good only while that
        // recorder stays installed.
        opened = recorder.get();
        engine::LinkOpener::SetCurrent(std::move(recorder));
    }
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        engine::LinkOpener::SetCurrent(nullptr);
    }
    // Looked up at each call and not stored, because one test rebuilds the scenes midway and a
    // kept pointer would be stale.
    RateUsView* view() { return ViewAt<RateUsView>(RATE_US); }
    RateUsMediator* mediator() { return MediatorOf<RateUsMediator>(view()); }
    void ShowPopup() { context->dispatcher().Dispatch<EventId::UI_SCREENS_SHOW>(UIScreenIds{UIScreenId::RateUs}); }
    std::string Active() {
        FadeableCanvasGroup* active = view()->currentActive.Get();
        return active ? active->gameObject()->name() : "none";
    }
    engine::RecordingLinkOpener* opened = nullptr;
};

TEST_F(RateUsTest, TheStartUpRequestIsShownOnceWhenThePopupRegistersAndCleared) {
    // Must be set before the scenes load, as the popup's mediator reads and clears it while it
    // registers.
    Bound<UIState>()->rateUsPending = true;
    LoadHome();
    EXPECT_FALSE(Bound<UIState>()->rateUsPending);
    EXPECT_EQ(log.Count("[RateUsMediator::OnRegister] Showing the rate-us request of this start"), 1u);
    Seconds(1.2f);
    EXPECT_EQ(mediator()->state(), State::Shown);
    EXPECT_EQ(Active(), "LikePanel");
}

TEST_F(RateUsTest, WithoutARequestThePopupStaysHidden) {
    LoadHome();
    Seconds(1.2f);
    // Shown is the one state ruled out, since a screen that was never asked for need not be
    // Hidden.
    EXPECT_NE(mediator()->state(), State::Shown);
    EXPECT_FALSE(engine::ScriptDriver::FindObject(std::string(RATE_US) + "/Content")->activeSelf());
}

TEST_F(RateUsTest, ButtonsWaitForThePopupButTheBackKeyWorksFromItsFirstFrame) {
    LoadHome();
    ShowPopup();
    // Three frames are enough to start the fade and too few to finish it; the next line makes sure
    // of that.
    Frames(3);
    ASSERT_EQ(mediator()->state(), State::Showing);
    view()->OnLikeYes();
    view()->OnLikeNo();
    Seconds(1.2f);
    EXPECT_EQ(Active(), "LikePanel") << "a press during the fade-in does nothing";

    // The same press that was ignored during the fade now works, so it was the timing that blocked
    // it.
    view()->OnLikeNo();
    Seconds(0.6f);
    EXPECT_EQ(Active(), "SupportPanel");
    view()->OnSupportNo();
    Seconds(1.2f);
    EXPECT_EQ(mediator()->state(), State::Hidden);
    EXPECT_FALSE(Bound<UIState>()->HasBackButtonAction(RateUsMediator::BACK_BUTTON_ACTION_ID));

    ShowPopup();
    // Two frames into the fade the back action is already registered, unlike the buttons, so the
    // player can leave at once.
    Frames(2);
    EXPECT_TRUE(Bound<UIState>()->HasBackButtonAction(RateUsMediator::BACK_BUTTON_ACTION_ID));
    PressBack();
    Seconds(1.2f);
    EXPECT_EQ(mediator()->state(), State::Hidden);
    EXPECT_FALSE(Bound<UIState>()->HasBackButtonAction(RateUsMediator::BACK_BUTTON_ACTION_ID));
    EXPECT_FALSE(engine::ScriptDriver::FindObject(std::string(RATE_US) + "/Content")->activeSelf());
    EXPECT_TRUE(opened->opened.empty());
}

TEST_F(RateUsTest, AFailedGateKeepsThePanelAndAPassedOneOpensItsPageAndCloses) {
    struct Case {
        const char* first;
        const char* panel;
        std::string page;
    };
    for (const Case& c : {Case{"yes", "RatePanel", RateUsMediator::STORE_URL()},
                          Case{"no", "SupportPanel", RateUsMediator::SUPPORT_URL()}}) {
        SCOPED_TRACE(c.panel);
        // Each case needs a popup that starts at its first question and an empty list of opened
        // pages.
        TearDown();
        SetUp();
        LoadHome();
        ShowPopup();
        Seconds(1.2f);
        if (std::string(c.first) == "yes") view()->OnLikeYes(); else view()->OnLikeNo();
        Seconds(0.6f);
        ASSERT_EQ(Active(), c.panel);
        auto* gate = view()->parentGate.Get();
        ASSERT_NE(gate, nullptr);
        const auto yes = [&] { if (std::string(c.first) == "yes") view()->OnRateYes(); else view()->OnSupportYes(); };
        yes();
        ASSERT_TRUE(gate->isShown());
        const std::string answer = gate->currentTask()->result;
        // Picks a digit sure to be wrong: "1", or "2" when the answer is "1".
        gate->OnNumberClick(answer == "1" ? "2" : "1");
        Seconds(0.6f);
        EXPECT_EQ(Active(), c.panel);
        EXPECT_EQ(mediator()->state(), State::Shown);
        EXPECT_TRUE(opened->opened.empty());

        // The panel survived the failure, so the same button brings the gate up again. The answer
        // is read from the task now current, not kept from the first try.
        yes();
        gate->OnNumberClick(gate->currentTask()->result);
        Seconds(0.6f);
        EXPECT_EQ(opened->opened, std::vector<std::string>{c.page});
        // The page opens before the popup has gone, so the close gets its own wait.
        Seconds(1.2f);
        EXPECT_EQ(mediator()->state(), State::Hidden);
    }
}

}  // namespace
