/*
 * Checks the start of the game's context: that bindings are made and the start events sent once
 * and in a fixed order, that a failing start step does not stop the next ones, and that the first
 * scene brings up its view and the other scenes. The order is observed through log lines and
 * through small recording commands that append to a global list. Some tests build a GameContext by
 * hand to control when it launches, the others let GameRoot or the scene "01_Init" do it. Each
 * test needs an empty world, because the first context is found through static state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/DispatchHandler.h"
#include "core/events/EventId.h"
#include "core/context/GameContext.h"
#include "core/events/GameContextEvent.h"
#include "core/context/GameRoot.h"
#include "core/context/InitMediator.h"
#include "core/context/InitView.h"
#include "platform/base/Log.h"
#include "platform/framework/ContextEvent.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

using namespace kelvaro;

namespace {

// The order is part of what is tested: services, models, mediators and commands are bound before
// the start command runs.
const std::vector<std::string> START_UP_LINES = {
    "[BindServices::Execute] Binding services", "[BindModels::Execute] Binding models",
    "[BindMediators::Execute] Binding mediators", "[BindCommands::Execute] Binding commands",
    "[StartCommand::Execute] Starting ..."};

// This is global because the context creates the commands itself, so a test holds no instance it
// could ask.
std::vector<EventId> g_handled;
EventId g_failing = EventId::SAVE_USER_STATE;  // none of the start-up events

// The event is a template parameter so that each event gets a command type of its own, which knows
// what to record without being told at run time.
template <EventId ID>
struct StartUpStep : engine::Command {
    void Execute() override {
        // Recorded before the throw, so a step that fails still counts as handled and the expected
        // list is the same for every failing event.
        g_handled.push_back(ID);
        if (ID == g_failing) throw std::runtime_error("file is broken");
    }
};

class GameContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // The data lies beside this source file and is found through __FILE__, so the source tree
        // has to be present when the test runs.
        const auto data = std::filesystem::path(__FILE__).parent_path() / "data";
        engine::Resources::SetRoots((data / "data").string(), (data / "assets").string());
        // The globals outlive a single test and would otherwise carry over its events and its
        // failing step.
        g_handled.clear();
        g_failing = EventId::SAVE_USER_STATE;
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
    }
    static void Frame() { engine::World::Get().RunFrame(1.0f / 60.0f); }

    // The lines of `expected` that appear, in the order they appear.
    std::vector<std::string> LinesAmong(const std::vector<std::string>& expected) const {
        std::vector<std::string> seen;
        for (const auto& line : log.lines()) {
            for (const auto& e : expected) {
                // A line logged twice is listed twice, so a comparison with START_UP_LINES also
                // fails when something is bound or started a second time.
                if (line.text == e) seen.push_back(e);
            }
        }
        return seen;
    }

    engine::LogCapture log;
};

TEST_F(GameContextTest, GameRootBindsOnceAndStartsOnce) {
    // Adding the component is enough to create and launch the context; no frame is run before the
    // checks.
    auto* root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    engine::Context* context = root->context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(engine::Context::First(), context);
    EXPECT_TRUE(context->launched());
    EXPECT_TRUE(context->mediationBinder().HasBinding<InitView>());
    EXPECT_EQ(LinesAmong(START_UP_LINES), START_UP_LINES);

    // The one-shot bindings are gone; INIT_USER shares INIT's number but is another key.
    context->dispatcher().Dispatch<GameContextEvent::INIT>();
    context->dispatcher().Dispatch<engine::ContextEvent::Start>();
    context->dispatcher().Dispatch<EventId::INIT_USER>();
    // The three dispatches above must not have added a line: the list would be longer if one of
    // them had started the game again.
    EXPECT_EQ(LinesAmong(START_UP_LINES), START_UP_LINES);
    EXPECT_FALSE(context->commandBinder().HasBinding<GameContextEvent::INIT>());
}

TEST_F(GameContextTest, StartUpEventsRunOnceInOrderWhicheverOneFails) {
    const std::vector<EventId> order = {EventId::INIT_CONFIG, EventId::INIT_USER, EventId::INIT_LANGUAGES};
    // SAVE_USER_STATE is not sent during start-up, so the first round is the one in which nothing
    // fails.
    for (EventId failing : {EventId::SAVE_USER_STATE, EventId::INIT_CONFIG, EventId::INIT_USER,
                            EventId::INIT_LANGUAGES}) {
        SCOPED_TRACE(engine::EnumName(failing));
        g_handled.clear();
        g_failing = failing;
        log.Clear();
        // The context is built but does not start yet, which leaves room to bind the recording
        // steps before Launch.
        GameContext context(nullptr, engine::ContextStartup::MapOnly);
        // The binding order here is user, languages, config, while the expected order is config,
        // user, languages. The sequence must therefore come from the start command and not from
        // the order of binding.
        context.commandBinder().Bind<EventId::INIT_USER>().To<StartUpStep<EventId::INIT_USER>>();
        context.commandBinder().Bind<EventId::INIT_LANGUAGES>().To<StartUpStep<EventId::INIT_LANGUAGES>>();
        context.commandBinder().Bind<EventId::INIT_CONFIG>().To<StartUpStep<EventId::INIT_CONFIG>>();
        EXPECT_TRUE(g_handled.empty());

        context.Launch();
        EXPECT_EQ(g_handled, order);
        EXPECT_EQ(LinesAmong(START_UP_LINES), START_UP_LINES);
        const std::string error = "[StartCommand::Execute] " + engine::EnumName(failing) + " failed: file is broken";
        const bool fails = failing != EventId::SAVE_USER_STATE;
        EXPECT_EQ(log.Count(error), fails ? 1u : 0u);
        if (fails) {
            EXPECT_GT(log.IndexOf(error), log.IndexOf("[StartCommand::Execute] Starting ..."));
        }
    }
}

TEST_F(GameContextTest, TheFirstSceneMediatesItsViewLoadsTheOthersInOrderAndDropsItsCamera) {
    engine::SceneManager::LoadSceneAsync("01_Init");
    // Scenes load over several frames, and the first one asks for two more, so the checks have to
    // wait until all three are in.
    for (int i = 0; i < 8; ++i) Frame();

    const auto views = engine::World::Get().FindObjectsOfType<InitView>();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_NE(engine::Context::First(), nullptr);
    auto* mediator = engine::Context::First()->MediatorFor<InitMediator>(*views[0]);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view.Get(), views[0]);

    std::vector<std::string> scenes;
    for (engine::Scene* s : engine::SceneManager::GetLoadedScenes()) scenes.push_back(s->name());
    // This is the order of loading, not of the numbers in the names: the intro comes in before the
    // persistent interface.
    EXPECT_EQ(scenes, (std::vector<std::string>{"01_Init", "03_QuorvaneIntro", "02_PersistentUI"}));
    for (engine::GameObject* g : engine::SceneManager::GetSceneByName("01_Init")->GetRootGameObjects()) {
        EXPECT_NE(g->name(), "Main Camera");
    }
    EXPECT_EQ(engine::SceneManager::GetSceneByName("01_Init")->GetRootGameObjects().size(), 2u);
    // The scene flow itself reports nothing; start-up content (configuration, sounds) is tested on its own.
    for (const auto& line : log.lines()) {
        // With 0 as its position, rfind can match only at the start of the text, so this is a
        // prefix test.
        const bool sceneFlow = line.text.rfind("[Scene", 0) == 0 || line.text.rfind("[InitView", 0) == 0;
        EXPECT_FALSE(sceneFlow && line.level != engine::LogLevel::Info) << line.text;
    }
}

TEST_F(GameContextTest, DispatchHandlersOfLongerLivedObjectsEndWithTheContext) {
    std::function<void()> handler;
    int presses = 0;
    {
        GameContext context(nullptr, engine::ContextStartup::Manual);
        auto onBACK_BUTTON_PRESSED = context.dispatcher().AddHandler<EventId::BACK_BUTTON_PRESSED>([&] { ++presses; });
        // The handler is built from a handle and not from the dispatcher itself, because it is
        // kept outside the block and outlives the context.
        handler = MakeDispatchHandler<EventId::BACK_BUTTON_PRESSED>(context.dispatcherHandle());
        handler();
    }
    // The context is gone by now. The call must neither crash nor reach the listener, so the count
    // stays at the 1 from inside the block.
    handler();
    EXPECT_EQ(presses, 1);
}

}  // namespace
