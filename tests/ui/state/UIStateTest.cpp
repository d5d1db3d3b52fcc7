/*
 * Checks the shared interface state: the count of open popups and the stack of back button
 * actions, first alone and then behind the real back key. In the last fixture a key press travels
 * from the service's component through the service's signal to an event, whose command takes the
 * top action off the stack and runs it. Tests record the ids of the actions that ran and compare
 * that list with the log. Time is advanced by hand, because the service ignores presses that come
 * too close together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../state/CommandHarness.h"
#include "core/events/DispatchHandler.h"
#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "ui/BackButtonService.h"
#include "ui/state/BackButtonId.h"
#include "ui/state/BackButtonPressed.h"
#include "ui/state/BackButtonServiceComponent.h"
#include "ui/state/UIState.h"

using namespace kelvaro;

namespace {

// Two adds and three removes give five announcements. The count goes 1, 2, 1, 0, 0, so the popup
// flag reads true three times and then false twice. The handler reads the state during the
// announcement, which means the count must be changed before subscribers are told.
TEST(UIStatePopups, EveryChangeIsAnnouncedAndTheCountNeverGoesNegative) {
    UIState state;
    std::vector<bool> seen;
    state.onPopupStatusChanged.Subscribe([&] { seen.push_back(state.popupActive()); });
    engine::LogCapture log;
    state.AddActivePopup();
    state.AddActivePopup();
    state.RemoveActivePopup();
    state.RemoveActivePopup();
    state.RemoveActivePopup();  // none open: stays 0, still announced
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(state.amountActivePopups(), 0);
    EXPECT_TRUE(log.Contains("[UIState::AddActivePopup] Added active popup amountActivePopups=2"));
    // Two lines, because the remove that reaches zero and the one that finds nothing open both
    // report an amount of 0.
    EXPECT_EQ(log.Count("[UIState::RemoveActivePopup] Removed active popup amountActivePopups=0"), 2u);
}

class UIStateBackButtons : public ::testing::Test {
protected:
    void Push(const std::string& id) {
        // The id is captured by copy: the parameter is a reference that may be gone by the time
        // the action runs.
        state.AddBackButtonAction(id, [this, id] { ran.push_back(id); });
    }
    // Taking the action off the stack and running it are two steps: the entry is already removed
    // when the action starts. The result is called without a check, so an empty stack must still
    // give something callable.
    void Press() { state.PopBackButtonAction()(); }

    UIState state;
    std::vector<std::string> ran;
};

TEST_F(UIStateBackButtons, PressRunsTheTopActionOnly) {
    Push(BackButtonId::HOME);
    Push(BackButtonId::SETTINGS);
    Press();
    EXPECT_EQ(ran, (std::vector<std::string>{"settings"}));
    EXPECT_EQ(state.backButtonActionIds(), (std::vector<std::string>{"home"}));
    Press();
    Press();  // empty stack: a do-nothing callback
    EXPECT_EQ(ran, (std::vector<std::string>{"settings", "home"}));
    EXPECT_TRUE(state.backButtonActionIds().empty());
}

// Removal works by exact, case-sensitive id and not by position. Duplicates go together, the other
// entries keep their order, and an unknown id changes nothing.
TEST_F(UIStateBackButtons, RemoveTakesEveryEntryOfTheIdWhereverItStands) {
    struct Case {
        std::vector<std::string> pushed;
        const char* removed;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {{"home", "collections", "collections"}, "collections", {"home"}},
        {{"home", "collections", "house", "collections", "team"}, "collections", {"home", "house", "team"}},
        {{"home", "settings"}, "home", {"settings"}},           // below the top; the top stays
        {{"home", "settings"}, "Settings", {"home", "settings"}},  // exact text only
        {{}, "RateUs", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        UIState fresh;
        for (const auto& id : c.pushed) fresh.AddBackButtonAction(id, [] {});
        // Started after the pushes, so the single line expected below can only come from the
        // removal. That line is a warning even when the id was not on the stack.
        engine::LogCapture log;
        fresh.RemoveBackButtonAction(c.removed);
        EXPECT_EQ(fresh.backButtonActionIds(), c.left);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].text, std::string("[UIState:RemoveBackButtonAction ") + c.removed);
    }
}

TEST(BackButtonIds, PatrolIdCarriesTheFrame) { EXPECT_EQ(BackButtonId::Mission(412), "mission_412"); }

// The key, the service, the event and the command, wired as the start-up wires them.
class BackButtonKey : public ::testing::Test {
protected:
    // The state and the command are bound before the signal is connected to the dispatcher, so a
    // press finds the whole chain ready. Settings is pushed after home and is therefore the action
    // that the first press runs.
    void SetUp() override {
        engine::World::Get().Reset();
        service = std::make_unique<BackButtonService>();
        service->Setup();
        uiState = std::make_shared<UIState>();
        context.injectionBinder().BindValue(uiState);
        context.commandBinder().Bind<EventId::BACK_BUTTON_PRESSED>().To<BackButtonPressed>();
        service->onBackButtonPressed.Subscribe(
            MakeDispatchHandler<EventId::BACK_BUTTON_PRESSED>(context.injectionBinder().GetShared<engine::Dispatcher>()));
        uiState->AddBackButtonAction("home", [this] { ran.push_back("home"); });
        uiState->AddBackButtonAction("settings", [this] { ran.push_back("settings"); });
    }
    // The service is released while the world that holds its object still exists.
    void TearDown() override {
        service.reset();
        engine::World::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(1.0f / 60.0f);
    }
    static void PressKey() {
        engine::Input::InjectBackKey();
        Frames(1);
    }

    state_test::CommandHarness context;
    std::unique_ptr<BackButtonService> service;
    std::shared_ptr<UIState> uiState;
    std::vector<std::string> ran;
    engine::LogCapture log;
};

// The lock must not apply before there has been a press: the very first frame after start already
// takes one. The five idle frames show that the press is used up and not repeated.
TEST_F(BackButtonKey, FirstPressIsTakenAtOnceAndRunsOneAction) {
    PressKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"settings"}));
    EXPECT_EQ(log.Count("[BackButtonServiceComponent] Back button pressed"), 1u);
    EXPECT_EQ(log.Count("[BackButtonPressed] Invoking back button action"), 1u);
    Frames(5);
    EXPECT_EQ(ran.size(), 1u);  // one press, one action
}

TEST_F(BackButtonKey, PressesCloserThanTheLockAreIgnored) {
    PressKey();
    // PressKey runs one frame itself, so 11 idle frames put the next press 12 frames, or 0.2 s,
    // after the first. The 23 frames further down bring the third press to 36 frames, or 0.6 s.
    Frames(11);
    PressKey();  // 0.2 s after the first
    EXPECT_EQ(ran, (std::vector<std::string>{"settings"}));
    Frames(23);
    PressKey();  // 0.6 s after the first
    EXPECT_EQ(ran, (std::vector<std::string>{"settings", "home"}));
    PressKey();  // the stack is empty now: only the two log lines
    Frames(40);
    PressKey();
    EXPECT_EQ(ran.size(), 2u);
    // Five presses, three commands: the first, the one at 0.6 s and the last. The press one frame
    // after the accepted one falls within the lock. The last press finds an empty stack, so its
    // command is logged but adds nothing to the list.
    EXPECT_EQ(log.Count("[BackButtonPressed] Invoking back button action"), 3u);
}

TEST_F(BackButtonKey, SetupMakesOneObjectAndRemakesItOnlyWhenGone) {
    // Counts by name over the objects in the world, so a second object made by mistake would be
    // seen even if the service did not point to it.
    const auto count = [] {
        std::size_t n = 0;
        for (auto* g : engine::World::Get().objects()) n += g->name() == BackButtonService::OBJECT_NAME ? 1 : 0;
        return n;
    };
    service->Setup();
    EXPECT_EQ(count(), 1u);
    // Destroys the object behind the service's back; after the next frame the service must report
    // no component instead of a dangling one.
    engine::GameObject::Destroy(service->serviceComponent()->gameObject());
    Frames(1);
    EXPECT_EQ(service->serviceComponent(), nullptr);
    service->Setup();
    EXPECT_EQ(count(), 1u);
    // The subscription made in SetUp belongs to the service and not to the destroyed component, so
    // a press on the new object still reaches the command.
    PressKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"settings"}));
}

}  // namespace
