/*
 * Tests the state machine behind showing and hiding screens without real scenes or animations.
 * Requests go out through the context's dispatcher, the mediators pick out their own ids and call
 * Show or Hide on their views, and the views count those calls. A test then ends an animation by
 * hand, which sends the report back to the mediator. This makes it possible to stop in the middle
 * of a slide and send a contrary request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "core/ids/UIScreenId.h"
#include "ui/screens/UIScreenMediator.h"
#include "ui/screens/UIScreenView.h"

using namespace kelvaro;
using State = UIScreenMediator::State;

namespace {

// A view whose animations end only when the test says so.
struct ManualScreenView : UIScreenView {
    int shows = 0;
    int hides = 0;
    // Does not call the base class, so nothing reports the end and the mediator stays in Showing
    // until EndShow.
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    // The qualified name skips the counting override and runs the base version, which makes the
    // shown report.
    void EndShow() { UIScreenView::Show(); }
    void EndHide() { UIScreenView::Hide(); }
};
// Two empty types are needed because the binder pairs a view type with a mediator type; with one
// shared type the two screens could not have different mediators.
struct HomeLikeView : ManualScreenView {};
struct SettingsLikeView : ManualScreenView {};

template <class V, UIScreenId ID>
struct NamedScreenMediator : UIScreenMediatorOf<V> {
    UIScreenId screenId() const override { return ID; }
};
using HomeLike = NamedScreenMediator<HomeLikeView, UIScreenId::Home>;
using SettingsLike = NamedScreenMediator<SettingsLikeView, UIScreenId::Settings>;

class ScreenContext : public engine::Context {
public:
    // Started by hand: SetUp calls Launch itself, before it creates the views.
    ScreenContext() : engine::Context(nullptr, engine::ContextStartup::Manual) {}

protected:
    void MapBindings() override {
        mediationBinder().Bind<HomeLikeView, HomeLike>();
        mediationBinder().Bind<SettingsLikeView, SettingsLike>();
    }
};

class ScreenMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        context = std::make_unique<ScreenContext>();
        // The bindings must be in place before a view is added, because the mediators are fetched
        // right afterwards.
        context->Launch();
        home = engine::GameObject::Create("Home")->AddComponent<HomeLikeView>();
        settings = engine::GameObject::Create("Settings")->AddComponent<SettingsLikeView>();
        homeMediator = context->MediatorFor<HomeLike>(*home);
        settingsMediator = context->MediatorFor<SettingsLike>(*settings);
        ASSERT_NE(homeMediator, nullptr);
        ASSERT_NE(settingsMediator, nullptr);
    }
    void TearDown() override {
        // The world goes before the context, so the views are taken down while the context they
        // are tied to still exists.
        engine::World::Get().Reset();
        context.reset();
    }
    template <EventId Id>
    void Request(UIScreenIds ids) {
        context->dispatcher().Dispatch<Id>(std::move(ids));
    }
    void ShowSettings() { Request<EventId::UI_SCREENS_SHOW>({UIScreenId::Settings}); }
    void HideSettings() { Request<EventId::UI_SCREENS_HIDE>({UIScreenId::Settings}); }

    std::unique_ptr<ScreenContext> context;
    HomeLikeView* home = nullptr;
    SettingsLikeView* settings = nullptr;
    HomeLike* homeMediator = nullptr;
    SettingsLike* settingsMediator = nullptr;
};

TEST_F(ScreenMediatorTest, OneRequestShowsEveryScreenItNamesAndNoOther) {
    Request<EventId::UI_SCREENS_SHOW>({UIScreenId::Home, UIScreenId::Settings});
    EXPECT_EQ(homeMediator->state(), State::Showing);
    EXPECT_EQ(settingsMediator->state(), State::Showing);

    Request<EventId::UI_SCREENS_HIDE>({UIScreenId::RateUs});
    // Neither screen answers to RateUs, so the sum of both counts must stay 0.
    EXPECT_EQ(home->hides + settings->hides, 0);

    home->EndShow();
    EXPECT_EQ(homeMediator->state(), State::Shown);
    EXPECT_TRUE(homeMediator->acceptingInput());
    // Settings was requested together with Home, but its animation has not ended; each mediator
    // opens for input on its own view's report.
    EXPECT_FALSE(settingsMediator->acceptingInput());
}

TEST_F(ScreenMediatorTest, StateMachineFollowsRequestsAndAnimationEnds) {
    // The counts matter as much as the final state. For s, S, h, s, S the states are Showing,
    // Shown, Hiding, Showing, Shown, with two Show calls and one Hide. A repeated request that
    // restarted an animation would show up as an extra count.
    struct Case {
        const char* name;
        std::vector<char> steps;  // s show request, h hide request, S view shown, H view hidden
        State expected;
        int shows;
        int hides;
    };
    const std::vector<Case> cases = {
        {"a screen never shown obeys a hide", {'h'}, State::Hiding, 0, 1},
        {"a second show while sliding in changes nothing", {'s', 's'}, State::Showing, 1, 0},
        {"shown ignores a show", {'s', 'S', 's'}, State::Shown, 1, 0},
        {"a show while sliding out turns it round", {'s', 'S', 'h', 's', 'S'}, State::Shown, 2, 1},
        {"a late hidden report of an abandoned hide is ignored", {'s', 'S', 'h', 's', 'H'}, State::Showing, 2, 1},
        {"a hide while sliding in turns it round", {'s', 'h', 'H'}, State::Hidden, 1, 1},
        {"hidden ignores a hide", {'s', 'S', 'h', 'H', 'h'}, State::Hidden, 1, 1},
        {"an unrequested shown report is ignored", {'S'}, State::None, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from state None with counts at 0, so the loop renews what the
        // framework's SetUp made.
        TearDown();
        SetUp();
        for (char step : c.steps) {
            switch (step) {
                case 's': ShowSettings(); break;
                case 'h': HideSettings(); break;
                // These two steps are reports from the view, not requests. They can come at the
                // wrong time, as in the cases where a report is ignored.
                case 'S': settings->EndShow(); break;
                case 'H': settings->EndHide(); break;
            }
        }
        EXPECT_EQ(settingsMediator->state(), c.expected) << c.name;
        EXPECT_EQ(settings->shows, c.shows) << c.name;
        EXPECT_EQ(settings->hides, c.hides) << c.name;
    }
}

TEST_F(ScreenMediatorTest, AnEmptyIdListShowsNothing) {
    // A payload of another type does not compile (see the compile tests).
    Request<EventId::UI_SCREENS_SHOW>({});
    // None, and not Hidden, shows that the request did not touch the mediators at all.
    EXPECT_EQ(settingsMediator->state(), State::None);
    EXPECT_EQ(homeMediator->state(), State::None);
}

TEST_F(ScreenMediatorTest, ADestroyedScreenNoLongerListens) {
    engine::GameObject::Destroy(settings->gameObject());
    // One frame is run so that the destruction is carried out before the request is sent.
    engine::World::Get().RunFrame(1.0f / 60.0f);
    // Capturing starts after the destruction, so the check sees just what the request logs.
    engine::LogCapture log;
    ShowSettings();
    EXPECT_FALSE(log.Contains("Showing screen with id=Settings"));
}

}  // namespace
