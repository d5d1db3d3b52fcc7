// The finished screen of a patrol: shown and cheering on MISSION_FINISHED, it leads back to the
// station once, by a touch from the next frame on or by itself after 8 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "mission/end/FinishedMissionMediator.h"
#include "mission/end/FinishedMissionView.h"
#include "platform/framework/Dispatcher.h"
#include "platform/object/Subscription.h"

using namespace kelvaro;

namespace {

// Both the name the scene is loaded by and the first part of the path under which SetUp looks up
// the view.
constexpr const char* FIXTURE = "FinishedFixture";
constexpr const char* TRANSITION = "[UITransitionMediator::Show] Showing UI transition";

class FinishedMissionTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        // The fixture scene lies in the scenes folder beside this source file, so the folder is
        // registered before Load asks for it.
        engine::Resources::AddSceneFolder((std::filesystem::path(__FILE__).parent_path() / "scenes").string());
        shows = 0;
        // Counts the requests for a transition on the dispatcher itself, so the number holds even
        // when no transition scene is loaded to log them.
        subscriptions += context->dispatcher().AddHandler<EventId::UI_TRANSITION_SHOW>([this] { ++shows; });
        // Without the transition's cover the continue action never runs, so the screen stays.
        if (withTransition) Load(SceneNames::PERSISTENT_UI);
        Load(FIXTURE);
        Frames(2);
        view = ViewAt<FinishedMissionView>(std::string(FIXTURE) + "/Finished");
        ASSERT_NE(view, nullptr);
        ASSERT_NE(mediator(), nullptr);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the base fixture is torn
        // down.
        subscriptions.Clear();
        engine::Resources::ClearSceneFolders();
        ScreenSceneFixture::TearDown();
    }
    FinishedMissionMediator* mediator() { return MediatorOf<FinishedMissionMediator>(view); }
    void Finish() { context->dispatcher().Dispatch<EventId::MISSION_FINISHED>(); }
    // Read by SetUp, so a test that changes it has to run TearDown and SetUp again before it takes
    // effect.
    bool withTransition = true;
    FinishedMissionView* view = nullptr;
    int shows = 0;
    engine::Subscriptions subscriptions;
};

TEST_F(FinishedMissionTest, ShowsTheScreenAndCheersOnTheFinish) {
    EXPECT_FALSE(view->content->activeSelf());
    Finish();
    EXPECT_TRUE(view->content->activeSelf());
    EXPECT_TRUE(view->confetti->activeSelf());
    EXPECT_TRUE(log.Contains("Starting loop id=KidsCheer"));
}

TEST_F(FinishedMissionTest, AContinueInTheFrameOfTheFinishDoesNothingTheNextFrameLeadsBack) {
    Finish();
    view->OnContinue();
    EXPECT_FALSE(mediator()->hasContinued());
    Frames(1);
    view->OnContinue();
    EXPECT_TRUE(mediator()->hasContinued());
    EXPECT_TRUE(log.Contains("Stopping loop id=KidsCheer"));
    Seconds(2.0f);
    EXPECT_EQ(log.Count(TRANSITION), 1u);
    EXPECT_TRUE(IsLoaded(SceneNames::STATION));
    EXPECT_FALSE(IsLoaded(FIXTURE));
}

// GoogleTest has already run SetUp when the body starts, so each case first tears that down and
// builds a fresh screen; the last case's screen is left for GoogleTest's own TearDown. The 9 s of
// the automatic case outlast the 8 s after which an untouched screen continues.
TEST_F(FinishedMissionTest, OnceContinuedNothingElseLeadsBackAgain) {
    struct Case {
        const char* name;
        std::function<void()> after;
    };
    for (const Case& c : {Case{"more touches", [this] {
                               view->OnContinue();
                               Frames(1);
                               view->OnContinue();
                           }},
                          Case{"the automatic continue", [] { Seconds(9.0f); }},
                          Case{"a second finish", [this] {
                               Finish();
                               Frames(2);
                               view->OnContinue();
                           }}}) {
        TearDown();
        withTransition = false;  // the screen stays for whatever comes after the touch
        SetUp();
        log.Clear();
        Finish();
        Frames(1);
        view->OnContinue();
        c.after();
        Seconds(2.0f);
        EXPECT_TRUE(IsLoaded(FIXTURE)) << c.name;
        // One request from the first touch and none from what follows. The log line below is
        // counted too, so a second continue that sent no request would also show.
        EXPECT_EQ(shows, 1) << c.name;
        EXPECT_EQ(log.Count("[FinishedMissionMediator::OnContinue] Back to the station"), 1u) << c.name;
    }
}

TEST_F(FinishedMissionTest, WithoutATouchItLeadsBackByItselfAfterEightSeconds) {
    Finish();
    // The two waits bracket the 8 s: nothing at 7.8 s, one transition at 7.8 + 0.4 = 8.2 s.
    Seconds(7.8f);
    EXPECT_EQ(log.Count(TRANSITION), 0u);
    Seconds(0.4f);
    EXPECT_EQ(log.Count(TRANSITION), 1u);
    Seconds(2.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::STATION));
}

}  // namespace
