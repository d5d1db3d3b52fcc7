/*
 * Checks how a Context pairs views with mediators: which mediator class a view gets, when it is
 * registered, and what remains once the view or the context is gone. The test mediators write to
 * g_trace and count themselves in g_liveMediators; the fixture clears both before a test and
 * expects the count to be 0 again afterwards. TestRoot is a component that creates a TestContext
 * with the usual bindings, and views made later find the first context without being told. The
 * closing part starts contexts that lack a binding and expects the start to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/framework/ContextEvent.h"
#include "platform/framework/ContextView.h"
#include "platform/framework/Mediator.h"
#include "platform/framework/View.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

// Global because the context creates the mediators, which leaves a test no chance to hand them a
// vector of its own.
std::vector<std::string> g_trace;
// Raised by the mediator's constructor and lowered by its destructor, so a value above 0 after
// teardown means a mediator was leaked.
int g_liveMediators = 0;

enum class Ping { Hello = 0 };

}  // namespace

ENGINE_EVENT(Ping::Hello, void)

namespace {

// Where a careless mediator keeps its handle: it outlives the mediator.
std::vector<Subscription> g_leakedHandles;

// Its text ends up in the OnRegister entry, which proves that the injected pointer was filled in
// before registration.
struct Greeting {
    std::string text = "hello";
};

class ParentView : public View {};
class ChildView : public ParentView {};
class GrandChildView : public ChildView {};  // bound to nothing

// Listens to Ping; `forgetful` mediators keep their listener's handle where it outlives them.
template <class V>
class RecordingMediator : public MediatorOf<V> {
public:
    // Null until Inject runs; OnRegister then writes "not injected" in place of the text.
    Greeting* greeting = nullptr;
    // Has to be set before OnRegister, which reads it once to choose where the listener's handle
    // is kept.
    bool forgetful = false;

    RecordingMediator() { ++g_liveMediators; }
    ~RecordingMediator() override { --g_liveMediators; }
    void Inject(Injector& in) override { in.Get(greeting); }
    void OnRegister() override {
        // For a ParentView named "parent" this gives "Parent.OnRegister parent hello". The this->
        // is required because the base class depends on V.
        g_trace.push_back(Label() + ".OnRegister " + (this->view ? this->view->name() : "no view") + " " +
                          (greeting ? greeting->text : "not injected"));
        if (forgetful) {
            // The handle goes to a global vector, so the end of the mediator does not end the
            // listener. Only the cleanup done when the mediator is removed can take it off the
            // dispatcher.
            g_leakedHandles.push_back(this->dispatcher->template AddListener<Ping::Hello>(this, &RecordingMediator::OnPing));
        } else {
            // No handle is kept here: the listener is expected to end with its mediator.
            this->template Listen<Ping::Hello>(&RecordingMediator::OnPing);
        }
    }
    void OnRemove() override { g_trace.push_back(Label() + ".OnRemove"); }
    void OnPing() { g_trace.push_back(Label() + ".OnPing"); }
    // Called from the callbacks and not from the constructor, where the override would not be in
    // place yet.
    virtual std::string Label() const = 0;
};

class ParentMediator : public RecordingMediator<ParentView> {
public:
    std::string Label() const override { return "Parent"; }
};
class ChildMediator : public RecordingMediator<ChildView> {
public:
    std::string Label() const override { return "Child"; }
};
class ForgetfulMediator : public ParentMediator {
public:
    // The constructor runs ahead of OnRegister, so the flag is set in time.
    ForgetfulMediator() { forgetful = true; }
};

class TestContext : public Context {
public:
    explicit TestContext(ContextView* view, ContextStartup startup = ContextStartup::Automatic)
        : Context(view, startup) {
        // Started here and not in the base constructor, where the virtual MapBindings would not
        // reach this class yet. In Manual mode the bindings stay unmapped until InitializeBindings
        // is called.
        Start();
    }

protected:
    void MapBindings() override {
        // Marks the moment of binding, so a test can see that no mediator was registered earlier.
        g_trace.push_back("MapBindings");
        injectionBinder().BindSingleton<Greeting>();
        mediationBinder().Bind<ParentView, ParentMediator>();
        // GrandChildView is left out, which lets a test see whether a derived view falls back on
        // the binding of its base.
        mediationBinder().Bind<ChildView, ChildMediator>();
    }
};

class TestRoot : public ContextView {
protected:
    std::unique_ptr<Context> CreateContext() override { return std::make_unique<TestContext>(this); }
};

class MediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world goes first, because mediators that end with it still write to the trace and
        // lower the count cleared below.
        World::Get().Reset();
        g_trace.clear();
        g_liveMediators = 0;
    }
    void TearDown() override {
        World::Get().Reset();
        // Checked after the reset: the roots and their contexts are gone by then, so no mediator
        // may be left.
        EXPECT_EQ(g_liveMediators, 0);
    }
    static void Frame() { World::Get().RunFrame(1.0f / 60.0f); }
    // The context can be used as soon as AddComponent returns; no frame has to pass.
    static Context* MakeRoot() { return GameObject::Create("Root")->AddComponent<TestRoot>()->context(); }
    template <class V>
    static V* MakeView(const std::string& name) {
        return GameObject::Create(name)->AddComponent<V>();
    }
};

TEST_F(MediationTest, EachViewGetsTheMediatorOfItsExactClass) {
    Context* context = MakeRoot();
    auto* parent = MakeView<ParentView>("parent");
    auto* child = MakeView<ChildView>("child");
    auto* grandChild = MakeView<GrandChildView>("grandchild");

    EXPECT_NE(context->MediatorFor<ParentMediator>(*parent), nullptr);
    EXPECT_NE(context->MediatorFor<ChildMediator>(*child), nullptr);
    // GrandChildView derives from ChildView, but the binding of the base is not used for it.
    EXPECT_EQ(context->MediatorFor(*grandChild), nullptr);
    EXPECT_EQ(context->mediatorCount(), 2u);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"MapBindings", "Parent.OnRegister parent hello",
                                                 "Child.OnRegister child hello"}));
}

TEST_F(MediationTest, ViewsThatWakeBeforeTheContextAreMediatedOnceBindingsExist) {
    auto* early = MakeView<ParentView>("early");
    auto* gone = MakeView<ChildView>("gone");
    // Destroyed while no context exists, so it must also leave the list of views waiting for one.
    GameObject::Destroy(gone->gameObject());
    Frame();
    EXPECT_TRUE(g_trace.empty());

    Context* context = MakeRoot();
    auto* late = MakeView<ChildView>("late");
    // "early" is registered when the context starts and "late" when it is created; "gone" does not
    // appear at all.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"MapBindings", "Parent.OnRegister early hello",
                                                 "Child.OnRegister late hello"}));
    EXPECT_NE(context->MediatorFor(*early), nullptr);
    EXPECT_NE(context->MediatorFor(*late), nullptr);
    EXPECT_EQ(context->mediatorCount(), 2u);  // the view destroyed before left nothing behind
}

TEST_F(MediationTest, ADestroyedViewsMediatorIsRemovedAndHearsNothingMore) {
    Context* context = MakeRoot();
    auto* view = MakeView<ParentView>("view");
    context->dispatcher().Dispatch<Ping::Hello>();
    GameObject::Destroy(view->gameObject());
    Frame();
    context->dispatcher().Dispatch<Ping::Hello>();

    // Ping goes out once before the destruction and once after it, yet the trace holds a single
    // OnPing.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"MapBindings", "Parent.OnRegister view hello", "Parent.OnPing",
                                                 "Parent.OnRemove"}));
    EXPECT_EQ(context->mediatorCount(), 0u);
    EXPECT_EQ(g_liveMediators, 0);
}

TEST_F(MediationTest, AMediatorThatForgetsItsListenersStillHearsNothingOnceRemoved) {
    Context* context = MakeRoot();
    // Takes the place of the ParentMediator bound by the context, and has to come before the view
    // is made, since the view gets its mediator on creation.
    context->mediationBinder().Bind<ParentView, ForgetfulMediator>();
    auto* view = MakeView<ParentView>("view");
    GameObject::Destroy(view->gameObject());
    Frame();
    // A call here would reach a released mediator.
    context->dispatcher().Dispatch<Ping::Hello>();
    // The handle in g_leakedHandles was never reset, so it was the removal of the mediator that
    // cleared the listener.
    EXPECT_EQ(context->dispatcher().ListenerCount<Ping::Hello>(), 0u);
    // Had the removed mediator been called, "Parent.OnPing" would be the last entry.
    EXPECT_EQ(g_trace.back(), "Parent.OnRemove");
}

TEST_F(MediationTest, ViewsRegisterWithTheFirstContextAndItsEndRemovesItsMediators) {
    GameObject* firstRoot = GameObject::Create("First");
    Context* first = firstRoot->AddComponent<TestRoot>()->context();
    Context* second = MakeRoot();
    EXPECT_EQ(Context::First(), first);
    auto* view = MakeView<ParentView>("view");
    EXPECT_NE(first->MediatorFor(*view), nullptr);
    EXPECT_EQ(second->MediatorFor(*view), nullptr);

    // Drops the entries from the start, so that only what the end of the first context causes
    // remains.
    g_trace.clear();
    GameObject::Destroy(firstRoot);
    Frame();
    // The view itself is still alive, but the second context does not take it over: no further
    // OnRegister follows.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Parent.OnRemove"}));
    EXPECT_EQ(Context::First(), second);
    EXPECT_EQ(g_liveMediators, 0);
}

TEST_F(MediationTest, StartupModesAndTheStartEvent) {
    int starts = 0;
    // Built directly, without a ContextView, and destroyed at the end of the body, before TearDown
    // counts the mediators.
    TestContext manual(nullptr, ContextStartup::Manual);
    // Subscribed before Launch, as the event goes out only once.
    auto started = manual.dispatcher().AddHandler<ContextEvent::Start>([&] { ++starts; });
    EXPECT_FALSE(manual.bindingsMapped());
    auto* view = MakeView<ParentView>("waiting");
    EXPECT_EQ(manual.MediatorFor(*view), nullptr);

    manual.InitializeBindings();
    // Mapping the bindings is enough to mediate the waiting view; the Start event has not been
    // sent at this point.
    EXPECT_NE(manual.MediatorFor(*view), nullptr);
    EXPECT_EQ(starts, 0);
    manual.Launch();
    // The second call must neither send the event again nor map the bindings again.
    manual.Launch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(g_trace.front(), "MapBindings");
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "MapBindings"), 1);
}

TEST_F(MediationTest, AFailingMediatorIsLoggedAndDropped) {
    class BrokenMediator : public MediatorOf<ParentView> {
    public:
        void OnRegister() override {
            // Listens first and throws afterwards, so a live listener exists at the moment of
            // failure and has to be cleaned up along with the mediator.
            Listen<Ping::Hello>(&BrokenMediator::Never);
            throw std::runtime_error("no model");
        }
        void Never() { ADD_FAILURE() << "a dropped mediator was called"; }
    };
    LogCapture log;
    Context* context = MakeRoot();
    context->mediationBinder().Bind<ParentView, BrokenMediator>();
    MakeView<ParentView>("view");
    context->dispatcher().Dispatch<Ping::Hello>();
    EXPECT_EQ(context->mediatorCount(), 0u);
    // The exception does not reach the code that made the view; it shows up as one log entry.
    EXPECT_EQ(log.Count("no model"), 1u);
}

}  // namespace

namespace {

// Binds mediators and commands whose injected members have no binding.
class UnboundContext : public Context {
public:
    // Manual, and without a Start here, so the failure comes out of InitializeBindings, where the
    // test can catch it.
    explicit UnboundContext(bool withCommand) : Context(nullptr, ContextStartup::Manual), _withCommand(withCommand) {}

protected:
    // Neither branch binds Greeting, which both the mediator and the command ask for in Inject.
    void MapBindings() override {
        if (_withCommand) {
            commandBinder().Bind<Ping::Hello>().To<NeedsGreeting>();
        } else {
            mediationBinder().Bind<ParentView, ParentMediator>();
        }
    }

private:
    struct NeedsGreeting : Command {
        Greeting* greeting = nullptr;
        void Inject(Injector& in) override { in.Get(greeting); }
        // The command must be rejected when the bindings are checked, long before an event could
        // execute it.
        void Execute() override { ADD_FAILURE() << "an unchecked command ran"; }
    };
    bool _withCommand;
};

TEST(MediationBindings, AMissingBindingFailsTheStartAndNamesBothClasses) {
    World::Get().Reset();
    // The mediator is tried first, then the command; each round has a context and a log capture of
    // its own.
    for (const bool withCommand : {false, true}) {
        LogCapture log;
        UnboundContext context(withCommand);
        try {
            context.InitializeBindings();
            // Reached only if nothing was thrown.
            ADD_FAILURE() << "the context started with a missing binding";
        } catch (const BindingError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(withCommand ? "NeedsGreeting" : "ParentMediator"), std::string::npos) << what;
            EXPECT_NE(what.find("Greeting, which is not bound"), std::string::npos) << what;
        }
        // The failure is logged once as well as thrown.
        EXPECT_EQ(log.Count("[Context]"), 1u);
        // A failed start must not leave the context looking ready.
        EXPECT_FALSE(context.bindingsMapped());
    }
    World::Get().Reset();
}

}  // namespace
