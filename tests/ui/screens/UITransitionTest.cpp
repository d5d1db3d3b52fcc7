/*
 * Checks the cover that hides the screen during a transition, and the fade widget, by counting
 * frames. The transition tests build a small object tree by hand, launch a context that binds the
 * mediator to the view, dispatch show and hide events, and then look at the mediator's state, the
 * look of the tree and how often the continue action ran. The UIState object is shared between
 * test and context, so a test hands over its action by setting a field before the dispatch. The
 * fade tests need no context and work on one object with a canvas group.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioService.h"
#include "core/events/EventId.h"
#include "core/utils/Singleton.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/FadeableCanvasGroup.h"
#include "ui/screens/UITransitionMediator.h"
#include "ui/screens/UITransitionView.h"
#include "ui/state/UIState.h"

using namespace kelvaro;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// One frame of waiting plus the 0.5 s show.
constexpr int SHOW_FRAMES = 1 + 30;
// One frame plus the badge's 0.5 s and the overlay's 0.5 s after it.
constexpr int HIDE_FRAMES = 1 + 60;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(FRAME);
}

// A context with just what the transition needs. MapBindings reads _ui, which is set only after
// the base constructor has finished, so start-up is manual and the fixture calls Launch once the
// object is complete.
class TransitionContext : public engine::Context {
public:
    explicit TransitionContext(UIState& uiState) : engine::Context(nullptr, engine::ContextStartup::Manual), _ui(uiState) {}

protected:
    void MapBindings() override {
        injectionBinder().BindValue(_ui);
        auto audio = std::make_shared<AudioService>();
        audio->Setup();
        injectionBinder().BindValue(audio);
        mediationBinder().Bind<UITransitionView, UITransitionMediator>();
    }

private:
    // Held by reference, so the UIState must outlive the context. The fixture declares ui before
    // context and also drops the context in TearDown.
    UIState& _ui;
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        Singleton::ResetAll();
        engine::Resources::UseDefaultRoots();
        context = std::make_unique<TransitionContext>(ui);
        // Launched before the view is added, so the binding from view to mediator is in place when
        // the view appears.
        context->Launch();
        auto* root = engine::GameObject::Create("Transition");
        overlay = root->AddComponent<engine::CanvasGroup>();
        content = engine::GameObject::Create("Content", root->transform());
        badge = engine::GameObject::Create("Badge", content->transform());
        badgeGroup = badge->AddComponent<engine::CanvasGroup>();
        view = root->AddComponent<UITransitionView>();
        view->content = content;
        view->canvasGroup = overlay;
        view->badge = badge;
        // Comes after the view's fields are filled, because the hidden look concerns those very
        // objects. It gives the tests the starting point that ExpectHiddenLook describes.
        view->SetHidden();
        // One frame passes before the mediator is looked up; the ASSERT below then stops the test
        // early instead of letting it use a null mediator.
        Frames(1);
        mediator = context->MediatorFor<UITransitionMediator>(*view);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override {
        // The world goes first, so the view and its objects are cleared while the context they
        // were bound through still exists.
        engine::World::Get().Reset();
        context.reset();
        Singleton::ResetAll();
    }
    template <EventId Id>
    void Dispatch() {
        context->dispatcher().Dispatch<Id>();
    }

    // The look at rest: the overlay is clear, the content is switched off, and the badge waits
    // invisible at a tenth of its size, not at zero.
    void ExpectHiddenLook() {
        EXPECT_FLOAT_EQ(overlay->alpha, 0.0f);
        EXPECT_FALSE(content->activeSelf());
        EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.1f);
        EXPECT_FLOAT_EQ(badgeGroup->alpha, 0.0f);
    }

    UIState ui;
    std::unique_ptr<TransitionContext> context;
    engine::CanvasGroup* overlay = nullptr;
    engine::CanvasGroup* badgeGroup = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* badge = nullptr;
    UITransitionView* view = nullptr;
    UITransitionMediator* mediator = nullptr;
};

TEST_F(TransitionTest, ShowRunsTheContinueActionOnceWhenTheCoverIsUp) {
    int runs = 0;
    ui.continueAction = [&] { ++runs; };
    engine::LogCapture log;
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    EXPECT_TRUE(log.Contains("[UITransitionMediator::Show] Showing UI transition"));
    EXPECT_TRUE(log.Contains("Requested to play UITransitionIn"));

    // SHOW_FRAMES is 31, so this stops after 29 frames, just short of the end. The three frames
    // further down make 32, one past it, which pins the moment the action runs to a narrow window.
    Frames(SHOW_FRAMES - 2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(mediator->state(), UITransitionMediator::State::Hidden);  // changes only at the end
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ui.continueAction);
    EXPECT_EQ(mediator->state(), UITransitionMediator::State::Shown);
    EXPECT_FLOAT_EQ(overlay->alpha, 1.0f);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1.0f);

    // The action has been used up and the cover is up, so a second show must neither run it again
    // nor start a new animation that would.
    Dispatch<EventId::UI_TRANSITION_SHOW>();  // already up: nothing
    Frames(SHOW_FRAMES + 5);
    EXPECT_EQ(runs, 1);

    // A show the cover ignores drops its action: kept, it would run when the cover next lifts.
    int stale = 0;
    ui.continueAction = [&] { ++stale; };
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    EXPECT_FALSE(ui.continueAction);
    EXPECT_TRUE(log.Contains("[UITransitionMediator::Show] The cover is up already; the continue action"));
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    Frames(HIDE_FRAMES + 2);
    EXPECT_EQ(stale, 0);
}

TEST_F(TransitionTest, HideLiftsTheCoverBackToItsHiddenLook) {
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    Frames(SHOW_FRAMES + 2);
    int runs = 0;
    ui.continueAction = [&] { ++runs; };
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    // HIDE_FRAMES is 61: after 59 frames the cover is still partly there and the action has not
    // run, and three more frames take it one past the end.
    Frames(HIDE_FRAMES - 2);
    EXPECT_EQ(runs, 0);
    EXPECT_GT(overlay->alpha, 0.0f);
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mediator->state(), UITransitionMediator::State::Hidden);
    ExpectHiddenLook();
}

// Hiding has two halves of 30 frames each, badge first and cover second. At frame 21 the badge is
// still solid, though two thirds of its zoom is over; at frame 31 it is almost at full leaving
// size and nearly clear, while the cover has hardly begun to fade.
TEST_F(TransitionTest, TheLeavingBadgeZoomsThroughSolidAndVanishesOnlyAtTheEnd) {
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    Frames(SHOW_FRAMES + 2);
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    Frames(1 + 20);  // one frame, then a third of a second of the zoom
    EXPECT_FLOAT_EQ(badgeGroup->alpha, 1.0f);
    Frames(10);
    EXPECT_GT(badge->transform()->localScale().x, 0.9f * UITransitionView::BADGE_LEAVING_SCALE);
    EXPECT_LT(badgeGroup->alpha, 0.05f);
    EXPECT_GT(overlay->alpha, 0.9f);  // the cover lifts only after the badge has gone
}

TEST_F(TransitionTest, AShowDuringARunningHideIsIgnoredAndItsActionRunsWhenTheHideEnds) {
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    Frames(SHOW_FRAMES + 2);
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    // 61 / 2 is 30 frames, about the point where the badge's half ends. The wait after the second
    // show is a full 61 frames, so the hide is over well before the checks.
    Frames(HIDE_FRAMES / 2);
    int runs = 0;
    ui.continueAction = [&] { ++runs; };
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    EXPECT_TRUE(ui.continueAction);  // kept: the hide will run it
    Frames(HIDE_FRAMES);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mediator->state(), UITransitionMediator::State::Hidden);
}

// A hide with no cover up must leave no trace: no animation request, no run of the continue action
// and no change in the look. The log is captured from just before the dispatch, so lines from
// SetUp cannot disturb the checks.
TEST_F(TransitionTest, HideWhileHiddenDoesNothingAtAll) {
    engine::LogCapture log;
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    Frames(HIDE_FRAMES + 2);
    EXPECT_FALSE(log.Contains("Hiding UI transition"));
    EXPECT_FALSE(log.Contains("UITransitionOut"));
    EXPECT_FALSE(log.Contains("[UITransitionMediator::ExecuteContinueAction] Continue"));
    ExpectHiddenLook();
}

// The running action writes a new action into the very field it came from. This holds only if the
// mediator empties the field before it calls the action; clearing it afterwards would wipe the new
// one. The stored action then waits for the next transition, here the hide.
TEST_F(TransitionTest, AContinueActionThatStoresTheNextOneKeepsIt) {
    int later = 0;
    ui.continueAction = [&] { ui.continueAction = [&] { ++later; }; };
    Dispatch<EventId::UI_TRANSITION_SHOW>();
    Frames(SHOW_FRAMES + 2);
    ASSERT_TRUE(ui.continueAction);
    Dispatch<EventId::UI_TRANSITION_HIDE>();
    Frames(HIDE_FRAMES + 2);
    EXPECT_EQ(later, 1);
}

class ScreenFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        auto* object = engine::GameObject::Create("Faded");
        group = object->AddComponent<engine::CanvasGroup>();
        fade = object->AddComponent<FadeableCanvasGroup>();
    }
    void TearDown() override { engine::World::Get().Reset(); }

    engine::CanvasGroup* group = nullptr;
    FadeableCanvasGroup* fade = nullptr;
};

// The fade out is cut off after 10 frames. Its callback must stay silent for good, because a
// caller that waits for the end of a fade out would otherwise act while the group is coming back.
TEST_F(ScreenFadeTest, ANewFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
    int first = 0;
    int second = 0;
    fade->SetAlpha(1.0f);
    fade->FadeOut([&] { ++first; });
    Frames(10);
    fade->FadeIn([&] { ++second; });
    Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(fade->isFading());
}

TEST_F(ScreenFadeTest, SetAlphaStopsARunningFade) {
    int done = 0;
    fade->FadeTo(0.0f, 0.5f, [&] { ++done; });
    Frames(5);
    fade->SetAlpha(0.7f);
    // The fade would last 30 frames and is stopped after 5. Another 40 go well past its planned
    // end, so a fade that was still alive would show up as a finished callback and an alpha of 0.
    Frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
}

}  // namespace
