/*
 * Checks how the injector hands out bound objects and how dispatched events run commands. In the
 * command tests the dispatcher passes each event to the command binder, which makes the bound
 * commands, has them injected and executes them. The commands write to a shared trace and a live
 * count, from which the tests read order, repetition and release. Both are globals, so the fixture
 * clears them before each test.
 */
#include <gtest/gtest.h>

#include <any>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/framework/CommandBinder.h"
#include "platform/framework/Dispatcher.h"
#include "platform/framework/Injector.h"

using namespace engine;

namespace {

struct Counted {
    // Counts default constructions across all tests, hence the reset in SetUp.
    static inline int made = 0;
    Counted() { ++made; }
    int value = 0;
};
struct Other {};

class BinderInjection : public ::testing::Test {
protected:
    void SetUp() override { Counted::made = 0; }
    Injector injector;
};

TEST_F(BinderInjection, SingletonIsMadeOnFirstUseAndSharedAfter) {
    injector.BindSingleton<Counted>();
    // Binding alone constructs nothing; the first Get does.
    EXPECT_EQ(Counted::made, 0);
    Counted* first = nullptr;
    Counted* second = nullptr;
    ASSERT_TRUE(injector.Get(first));
    injector.Get(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(injector.GetShared<Counted>().get(), first);
    EXPECT_EQ(Counted::made, 1);
}

TEST_F(BinderInjection, ValueIsTheInstanceGiven) {
    auto shared = std::make_shared<Counted>();
    Counted owned;
    injector.BindValue(shared);
    // Bound by reference under a name: the injector hands back the address of this local, so it
    // must not be asked for it after the test body ends. The name keeps it apart from the unnamed
    // binding of the same type.
    injector.BindValue(owned, "elsewhere");
    EXPECT_EQ(injector.GetInstance<Counted>(), shared.get());
    EXPECT_EQ(injector.GetInstance<Counted>("elsewhere"), &owned);
    EXPECT_EQ(Counted::made, 2);  // the binder made none of its own
}

TEST_F(BinderInjection, MissingBindingLogsOneErrorNamingTypeAndAsker) {
    LogCapture log;
    // Sets the type that the error message should name as the asker.
    injector.SetInjectionTarget(&typeid(Counted));
    // The pointer starts out non-null, so the check below proves that a failed Get clears it.
    Other stale;
    Other* other = &stale;
    EXPECT_FALSE(injector.Get(other));
    EXPECT_EQ(other, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("Other"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("Counted"), std::string::npos);

    // Optional members are not an error.
    log.Clear();
    EXPECT_FALSE(injector.TryGet(other));
    EXPECT_TRUE(log.lines().empty());
}

// Commands record into one trace; their numbers show that each dispatch makes a new command.
std::vector<std::string> g_trace;
int g_live = 0;

// N tells the steps apart in the trace. Injection has to come before Execute, which writes through
// the injected pointer.
template <int N>
struct Step : Command {
    Counted* counted = nullptr;
    Step() { ++g_live; }
    ~Step() override { --g_live; }
    void Inject(Injector& in) override { in.Get(counted); }
    void Execute() override {
        // The pointer form of any_cast gives null for another type instead of throwing. A
        // non-empty text is added after the number, as in "1:payload"; an empty one leaves just
        // "1".
        const std::string* text = std::any_cast<std::string>(&event->data);
        g_trace.push_back(std::to_string(N) + (text && !text->empty() ? ":" + *text : "") + (counted ? "" : "!"));
        ++counted->value;
    }
};

struct Thrower : Command {
    Thrower() { ++g_live; }
    ~Thrower() override { --g_live; }
    void Execute() override {
        g_trace.push_back("throw");
        throw std::runtime_error("start-up failed");
    }
};

enum class Key { First = 0, Second = 1 };

}  // namespace

// Ties each key to its payload type: First is dispatched with a string, Second carries none.
ENGINE_EVENT(Key::First, std::string)
ENGINE_EVENT(Key::Second, void)

namespace {

// Dispatches its own key again, as a one-shot start command might through a nested event.
struct Redispatcher : Command {
    void Execute() override {
        g_trace.push_back("again");
        dispatcher->Dispatch<Key::First>(std::string());
    }
};

class BinderCommands : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        g_live = 0;
        injector.BindValue(counted);
        // Joins the two halves: without this trigger a dispatch would not reach the command
        // binder.
        dispatcher.SetCommandTrigger([this](const Event& e) { commands.ReactTo(e); });
    }
    Counted counted;
    Injector injector;
    Dispatcher dispatcher;
    // Declared last because it is built from the injector and dispatcher above, and members are
    // constructed in order of declaration.
    CommandBinder commands{injector, dispatcher};
};

TEST_F(BinderCommands, CommandsRunInBindingOrderAndAreFreshEachDispatch) {
    // A second Bind for the same key adds to the first and does not replace it. Step 9 hangs on
    // the other key and must not appear in the trace.
    commands.Bind<Key::First>().To<Step<1>>().To<Step<2>>();
    commands.Bind<Key::First>().To<Step<3>>();
    commands.Bind<Key::Second>().To<Step<9>>();

    dispatcher.Dispatch<Key::First>(std::string("payload"));
    dispatcher.Dispatch<Key::First>(std::string());
    EXPECT_EQ(g_trace, (std::vector<std::string>{"1:payload", "2:payload", "3:payload", "1", "2", "3"}));
    // Three commands in each of two dispatches, all counting on the one bound object.
    EXPECT_EQ(counted.value, 6);
    EXPECT_EQ(g_live, 0);  // every command was released after its Execute
}

TEST_F(BinderCommands, OneShotBindingRunsOnceEvenWhenItsCommandDispatchesItsKey) {
    commands.Bind<Key::First>().To<Redispatcher>().To<Step<1>>().Once();
    commands.Bind<Key::First>().To<Step<2>>();

    dispatcher.Dispatch<Key::First>(std::string());
    // The nested dispatch already sees the one-shot binding gone, and runs only the lasting one.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"again", "2", "1", "2"}));
    g_trace.clear();
    dispatcher.Dispatch<Key::First>(std::string());
    EXPECT_EQ(g_trace, (std::vector<std::string>{"2"}));
}

TEST_F(BinderCommands, AThrowingCommandPropagatesIsReleasedAndItsOneShotStaysRemoved) {
    commands.Bind<Key::First>().To<Thrower>().Once();
    commands.Bind<Key::First>().To<Step<1>>();

    EXPECT_THROW(dispatcher.Dispatch<Key::First>(std::string()), std::runtime_error);
    EXPECT_EQ(g_live, 0);
    // The exception ends the dispatch, so Step 1, bound after the thrower, runs only in the next
    // one.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"throw"}));
    g_trace.clear();
    dispatcher.Dispatch<Key::First>(std::string());
    EXPECT_EQ(g_trace, (std::vector<std::string>{"1"}));
}

TEST_F(BinderCommands, BindingsMadeDuringADispatchRunFromTheNextOne) {
    struct Binds : Command {
        void Execute() override {
            g_trace.push_back("binds");
            commandBinder->Bind<Key::First>().To<Step<1>>();
        }
    };
    // Once keeps the second dispatch from binding yet another Step 1, so the trace shows exactly
    // what the first one added.
    commands.Bind<Key::First>().To<Binds>().Once();
    dispatcher.Dispatch<Key::First>(std::string());
    dispatcher.Dispatch<Key::First>(std::string());
    EXPECT_EQ(g_trace, (std::vector<std::string>{"binds", "1"}));
}

}  // namespace
