/*
 * Drives the parent area with real taps and back presses and checks where the player ends up.
 * Fakes for the link opener and the host record each departure instead of making it, and LeftTo
 * joins the two records into one list. Routes is the central table: one test walks each entry
 * through its gate with four kinds of answer, and another compares the table with the buttons
 * wired in the scenes. The remaining tests cover the order in which the back key closes panels and
 * the layout at several screen sizes. They all start from SetUp, which leaves the parent area
 * open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../ads/FakeHost.h"
#include "../screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "platform/host/Host.h"
#include "platform/host/LinkOpener.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "ui/crosspromo/QuorvanePromoButton.h"
#include "ui/gate/QuorvaneGate.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/links/AppIdUtils.h"
#include "ui/links/Links.h"
#include "ui/parentarea/ParentAreaMediator.h"
#include "ui/parentarea/ParentAreaView.h"
#include "ui/state/UIState.h"
#include "ui/teampage/TeamPageView.h"

using namespace kelvaro;

namespace {

constexpr const char* PA = "02_PersistentUI/ParentAreaCanvas";
const std::string DIGITS = "0123456789";

// The methods through which a control leaves the game: to an address, or to the host's pages.
const std::set<std::string> LEAVING = {
    "ParentAreaView.OnNewsletter", "ParentAreaView.OnTeamSite", "ParentAreaView.OnFacebook",
    "ParentAreaView.OnTwitter",    "ParentAreaView.OnYoutube",  "ParentAreaView.OnMoreGame",
    "AppIconView.OnTouch",         "MoreAppsView.OnAppsOverview", "QuorvanePromoButton.OpenStore",
    "RateUsView.OnRateYes",        "RateUsView.OnSupportYes",   "MoreGameButton.OpenMore",
    "PrivacyButton.ShowPrivacy",   "ADManager.OpenMoreGame",    "ADManager.showPrivacy"};

// The values index the names array in the gate test, so both must keep the same order.
enum class Answer { Wrong, Close, Back, Right };

// One control and the single departure it should cause. The opens text is compared with an entry
// of LeftTo, so a host call must be spelled with the same "host " prefix that LeftTo adds.
struct Route {
    std::string control;             // under 02_PersistentUI
    std::vector<std::string> before;  // taps that bring the control on screen
    std::string opens;               // the address, or "host moreGame()"
};

// The addresses are read from Links at each call, so a changed address needs no change here. A new
// leaving control does need a row, or the wiring test below fails. There are 24 rows: ten written
// out, four app tiles on the main panel and ten on the more-apps panel.
std::vector<Route> Routes() {
    const Links& links = Links::Get();
    std::vector<Route> routes = {
        {"ParentAreaCanvas/Content/Panel/Newsletter", {}, links.newsletter},
        {"ParentAreaCanvas/Content/Panel/Website", {}, links.teamSite},
        {"ParentAreaCanvas/Content/Panel/Community", {}, links.facebook},
        {"ParentAreaCanvas/Content/Panel/News", {}, links.twitter},
        {"ParentAreaCanvas/Content/Panel/Videos", {}, links.youtube},
        {"ParentAreaCanvas/Content/Panel/Promo", {}, links.storeSearch},
        {"ParentAreaCanvas/Content/Panel/MoreGames", {}, "host moreGame()"},
        {"ParentAreaCanvas/MoreApps/Panel/Overview", {"ParentAreaCanvas/Content/Panel/MoreTile"}, links.developerPage},
        {"RateUsCanvas/Content/RatePanel/Panel/Yes",
         {"ParentAreaCanvas/Content/Panel/Rate", "RateUsCanvas/Content/LikePanel/Panel/Yes"},
         links.storePage},
        {"RateUsCanvas/Content/SupportPanel/Panel/Yes",
         {"ParentAreaCanvas/Content/Panel/Rate", "RateUsCanvas/Content/LikePanel/Panel/No"},
         links.support},
    };
    // The names serve twice, as the end of the object's name and as the AppId enumerator. The
    // lookup is dereferenced unchecked, so each must be an exact enumerator name.
    for (const char* app : {"FireBrigade", "Farm", "Zoo", "Space"}) {
        routes.push_back({std::string("ParentAreaCanvas/Content/Panel/App") + app, {},
                          AppIdUtils::AppStoreURL(*engine::EnumFromName<AppId>(app))});
    }
    // FireBrigade, Farm and Zoo are in both lists on purpose: they have a tile on each panel, and
    // each tile is a separate way out with its own path.
    for (const char* app : {"FireBrigade", "Hospital", "Farm", "Airport", "Harbour", "Bakery", "Zoo", "Garage",
                            "Railway", "Builders"}) {
        routes.push_back({std::string("ParentAreaCanvas/MoreApps/Panel/App") + app,
                          {"ParentAreaCanvas/Content/Panel/MoreTile"},
                          AppIdUtils::AppStoreURL(*engine::EnumFromName<AppId>(app))});
    }
    return routes;
}

// Visits a parent before its children and does not look at whether an object is active, so buttons
// on closed panels are visited too.
void ForEachButton(engine::Transform* t, const std::function<void(engine::Button&)>& visit) {
    if (auto* button = t->gameObject()->GetComponent<engine::Button>()) visit(*button);
    for (engine::Transform* child : t->children()) ForEachButton(child, visit);
}

void ForEachButtonOf(const std::string& scene, const std::function<void(engine::Button&)>& visit) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneByName(scene)->GetRootGameObjects()) {
        ForEachButton(root->transform(), visit);
    }
}

// The climb starts at the object itself and tries both gate types, since a button may belong to a
// gate of the scenes or to the one the promo button makes.
bool InGate(const engine::GameObject* object) {
    for (const engine::Transform* t = object->transform(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<QuorvaneGateView>() || t->gameObject()->GetComponent<QuorvaneGate>()) return true;
    }
    return false;
}

class WaysOutTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        auto recorder = std::make_unique<engine::RecordingLinkOpener>();
        // The raw pointer is taken before the move, because the opener then owns the recorder. It
        // must not be used once another opener is set.
        opened = recorder.get();
        engine::LinkOpener::SetCurrent(std::move(recorder));
        // The store platform that offers the host's more-games page, so that its button is there too.
        hostCalls.clear();
        // The list is emptied first because the gate test runs SetUp many times on one fixture,
        // and old calls would count as new departures. Host and opener are both in place before
        // the scenes load.
        engine::Host::SetCurrent(std::make_unique<ads_test::FakeHost>(hostCalls, "oppo"));
        LoadHome();
        Tap("04_Home/HomeCanvas/Content/ParentAreaButton");
        // Time for the parent area to finish opening; the back key test expects it to be Shown as
        // soon as SetUp returns.
        Seconds(1.0f);
    }
    // The scenes go first, while the recorder and the fake host are still installed. The quit
    // request is cleared because it is shared by the whole process and would otherwise reach the
    // next run.
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        engine::LinkOpener::SetCurrent(nullptr);
        engine::Host::SetCurrent(nullptr);
        engine::Application::ClearQuitRequest();
    }
    // Links come first and host calls after them, so the order between the two kinds is not the
    // order in time. Other host calls are left out, as they do not take the player away:
    // "moreGame()" becomes "host moreGame()", while a call of another name adds nothing.
    std::vector<std::string> LeftTo() {
        std::vector<std::string> out = opened->opened;
        for (const std::string& call : hostCalls) {
            if (call == "moreGame()" || call == "openPolicy()") out.push_back("host " + call);
        }
        return out;
    }
    // The gate now up: a panel gate of the scenes, or the self-contained one made by a button.
    struct UpGate {
        engine::GameObject* digits = nullptr;  // the object holding Digit0 ... Digit9
        std::string answer;
    };
    // Returns null digits when no gate is up, and callers must check that before using the answer.
    // The scene gates exist all the time and are asked whether they are shown; the promo button's
    // gate counts as up as soon as the button holds one.
    UpGate FindUpGate() {
        UpGate up;
        for (const char* path : {"02_PersistentUI/ParentAreaCanvas/Gate", "02_PersistentUI/RateUsCanvas/Gate"}) {
            auto* gate = ViewAt<QuorvaneGateView>(path);
            if (gate && gate->isShown()) {
                up.digits = gate->transform()->Find("Container/Panel")->gameObject();
                up.answer = gate->currentTask()->result;
            }
        }
        auto* promo = ViewAt<QuorvanePromoButton>("02_PersistentUI/ParentAreaCanvas/Content/Panel/Promo");
        if (promo && promo->gate) {
            up.digits = promo->gate->transform()->Find("Container/Panel")->gameObject();
            up.answer = promo->gate->GetComponent<QuorvaneGate>()->correctResult;
        }
        return up;
    }
    // Takes an object instead of a path, which also suits a gate created at run time. A failed
    // ASSERT here ends this helper but not the test that called it.
    static void TapOn(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        // Layout is brought up to date before the screen point is worked out, otherwise a gate
        // that has just appeared could be tapped at an old position.
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object)) canvas->UpdateLayout();
        const auto point = engine::ScriptDriver::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << object->Path();
        // Press and release are kept two frames apart so that they arrive as separate events, and
        // two more frames let the click take effect.
        engine::Input::InjectPointerDown(*point);
        Frames(2);
        engine::Input::InjectPointerUp(*point);
        Frames(2);
    }

    engine::RecordingLinkOpener* opened = nullptr;
    std::vector<std::string> hostCalls;
};

// Each of the 24 routes is run with each of the four answers, so 96 fresh starts in all. A wrong
// digit, the close button and the back key must all leave the list of departures empty.
TEST_F(WaysOutTest, EveryWayOutPassesTheGateAndOnlyARightAnswerLeaves) {
    for (const Route& route : Routes()) {
        for (const Answer answer : {Answer::Wrong, Answer::Close, Answer::Back, Answer::Right}) {
            const char* names[] = {"wrong digit", "close", "back key", "right digit"};
            SCOPED_TRACE(route.control + ", " + names[static_cast<int>(answer)]);
            // GoogleTest has already called SetUp once, so the teardown comes first. The loop then
            // ends in a set-up state, which matches the final TearDown made by the framework.
            TearDown();
            SetUp();
            for (const std::string& step : route.before) {
                Tap("02_PersistentUI/" + step);
                // The wait lets the panel finish opening. The rate-us popup, for one, ignores
                // presses while it fades in.
                Seconds(1.2f);
            }
            Tap("02_PersistentUI/" + route.control);
            Frames(2);
            EXPECT_TRUE(LeftTo().empty()) << "left before the gate was answered";
            // Looked up afresh in each run, since the objects and the answer belong to the scenes
            // just loaded.
            UpGate gate = FindUpGate();
            ASSERT_NE(gate.digits, nullptr) << "no gate came up";
            // Takes the next digit round the circle: "3" gives "4", and "9" gives (9 + 1) % 10 =
            // 0, so "0". This relies on the answer being a single digit, as the button names do.
            const std::string wrong(1, DIGITS[(DIGITS.find(gate.answer) + 1) % 10]);
            switch (answer) {
                case Answer::Wrong: TapOn(gate.digits->transform()->Find("Digit" + wrong)->gameObject()); break;
                case Answer::Close: TapOn(gate.digits->transform()->Find("Close")->gameObject()); break;
                case Answer::Back: PressBack(); break;
                case Answer::Right: TapOn(gate.digits->transform()->Find("Digit" + gate.answer)->gameObject()); break;
            }
            // Long enough for a delayed departure to show up, which matters most for the three
            // answers that must not leave.
            Seconds(0.8f);
            // Whole lists are compared, so a right answer that opened its page twice would fail as
            // well.
            EXPECT_EQ(LeftTo(), answer == Answer::Right ? std::vector<std::string>{route.opens}
                                                        : std::vector<std::string>{});
        }
    }
}

// Works from both sides. A button wired to a method in LEAVING must have a row in Routes, and the
// buttons without a row are pressed to see that nothing opens. A new method that leaves the game
// belongs in LEAVING too.
TEST_F(WaysOutTest, TheTableNamesEveryControlThatCanLeaveAndNoOtherControlLeaves) {
    std::set<std::string> routed;
    for (const Route& route : Routes()) routed.insert(route.control);
    std::vector<engine::Button*> buttons;
    for (const char* scene : {SceneNames::PERSISTENT_UI, SceneNames::Home}) {
        ForEachButtonOf(scene, [&](engine::Button& button) {
            buttons.push_back(&button);
            for (const auto& call : button.onClick.calls()) {
                // A call whose type or method was not resolved has no name to compare.
                if (!call.type || !call.method) continue;
                const std::string name = call.type->name() + "." + call.method->name;
                if (LEAVING.count(name)) {
                    // Path() is compared with the route's control as it stands, so neither carries
                    // the scene name. A leaving button on the home screen would fail here too, as
                    // no row covers one.
                    EXPECT_TRUE(routed.count(button.gameObject()->Path())) << button.gameObject()->Path() << " calls " << name;
                }
            }
        });
    }
    // Guards against a walk that finds next to nothing, with which the checks around it would pass
    // without testing much.
    ASSERT_GT(buttons.size(), 40u);
    // Every other control of the interface, pressed in turn, leaves nowhere on its own.
    for (engine::Button* button : buttons) {
        const std::string path = button->gameObject()->Path();
        // Three groups are not pressed: the routed controls, which the gate test covers, the
        // gates' own buttons, and the home screen's controls. Their wiring has still been checked
        // above.
        if (routed.count(path) || InGate(button->gameObject()) || path.rfind("HomeCanvas/", 0) == 0) continue;
        // The event is invoked directly, without a tap, so a button on a hidden panel is pressed
        // as well.
        button->onClick.Invoke();
        Seconds(0.8f);
        // Departures add up over the loop, so after one failure the later paths fail too; the
        // first path reported is the one to look at.
        EXPECT_TRUE(LeftTo().empty()) << path;
    }
    engine::Application::ClearQuitRequest();
}

// The list of action ids works as a stack with the newest entry last. Opening a panel adds its id,
// and a back press closes that panel and removes the id again, leaving the parent area beneath it
// shown.
TEST_F(WaysOutTest, BackClosesTheTopPanelAndTheHomeScreenReturns) {
    auto* uiState = Bound<UIState>();
    auto* parent = MediatorOf<ParentAreaMediator>(ViewAt<ParentAreaView>(PA));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->state(), UIScreenMediator::State::Shown);
    EXPECT_EQ(uiState->backButtonActionIds(), (std::vector<std::string>{"home", "parentArea"}));

    Tap(std::string(PA) + "/Content/Panel/Team");
    Seconds(0.8f);
    EXPECT_TRUE(engine::ScriptDriver::FindObject(std::string(PA) + "/TeamPage")->activeSelf());
    EXPECT_EQ(uiState->backButtonActionIds(), (std::vector<std::string>{"home", "parentArea", "team"}));
    PressBack();
    Seconds(0.8f);
    EXPECT_FALSE(engine::ScriptDriver::FindObject(std::string(PA) + "/TeamPage")->activeSelf());

    Tap(std::string(PA) + "/Content/Panel/MoreTile");
    Seconds(0.8f);
    EXPECT_TRUE(engine::ScriptDriver::FindObject(std::string(PA) + "/MoreApps")->activeSelf());
    EXPECT_EQ(uiState->backButtonActionIds(), (std::vector<std::string>{"home", "parentArea", "moreApps"}));
    PressBack();
    Seconds(0.8f);
    EXPECT_FALSE(engine::ScriptDriver::FindObject(std::string(PA) + "/MoreApps")->activeSelf());
    EXPECT_EQ(parent->state(), UIScreenMediator::State::Shown);

    // With no panel on top, "parentArea" is the last id, so this press closes the parent area
    // itself.
    PressBack();
    Seconds(1.0f);
    EXPECT_EQ(parent->state(), UIScreenMediator::State::Hidden);
    EXPECT_FALSE(engine::ScriptDriver::FindObject(std::string(PA) + "/Content")->activeSelf());
    EXPECT_EQ(uiState->backButtonActionIds(), (std::vector<std::string>{"home"}));
    // The home screen gets its own second to come back after the parent area has reached Hidden.
    Seconds(1.0f);
    EXPECT_TRUE(log.Contains("[UIScreenMediator::OnUIScreensShow] Showing screen with id=Home"));
    EXPECT_TRUE(engine::ScriptDriver::FindObject("04_Home/HomeCanvas/Content")->activeSelf());
}

TEST_F(WaysOutTest, ThePanelsAndTheGatesBigDigitsStayOnScreenAtEveryShape) {
    struct Size {
        int width, height;
    };
    // Uses EXPECT and an empty rectangle for a missing object, because ASSERT cannot be used in a
    // function that returns a value. Layout is forced so that the rectangle belongs to the current
    // screen size.
    const auto pixelRect = [](const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return engine::Rect{};
        auto* rt = object->GetComponent<engine::RectTransform>();
        rt->ForceLayout();
        return rt->pixelRect();
    };
    const auto inside = [](engine::Rect inner, engine::Rect outer) {
        // Half a pixel is allowed for rounding: a left edge at -0.4 passes and one at -0.6 does
        // not.
        const float slack = 0.5f;
        return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
               inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
    };
    auto* gate = ViewAt<QuorvaneGateView>(std::string(PA) + "/Gate");
    // The shapes run from 4:3 to a very wide screen, with a small 640x360 and a large 2732x2048
    // among them, so both proportion and scale are tried.
    for (const Size size : {Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}, Size{640, 360}, Size{2732, 2048}}) {
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        engine::Screen::Set(size.width, size.height, size.width, size.height);
        // One frame for the canvases to take up the new size before the panels are shown.
        Frames(1);
        // Each panel as it comes up on a screen of that shape.
        ViewAt<TeamPageView>(std::string(PA) + "/TeamPage")->Show();
        gate->Show(nullptr, nullptr, nullptr);
        Seconds(0.8f);
        const engine::Rect screen{0.0f, 0.0f, float(size.width), float(size.height)};
        for (const char* panel : {"/Content/Panel", "/TeamPage/Panel", "/Gate/Container/Panel"}) {
            const engine::Rect r = pixelRect(std::string(PA) + panel);
            EXPECT_TRUE(inside(r, screen)) << what << panel << " " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        // Digits for a grown-up's finger: at least a tenth of the screen's shorter side.
        const float shorter = float(std::min(size.width, size.height));
        for (int d = 0; d < 10; ++d) {
            const engine::Rect digit = pixelRect(std::string(PA) + "/Gate/Container/Panel/Digit" + std::to_string(d));
            EXPECT_GE(std::min(digit.width, digit.height), 0.1f * shorter) << what << " digit " << d;
        }
        // Both panels are closed before the next size, so that each size sees them open anew.
        gate->OnCloseClick();
        ViewAt<TeamPageView>(std::string(PA) + "/TeamPage")->Hide();
        Seconds(0.8f);
    }
    // The screen size is global, so it is put back for the tests that follow.
    engine::Screen::ResetToDefault();
}

}  // namespace
