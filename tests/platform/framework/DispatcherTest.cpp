#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

enum class Alpha { A = 0, B = 1 };
enum class Beta { A = 0 };

// Records its calls into a shared trace; its handlers may be told to do something mid-dispatch.
struct Probe {
    std::string label;
    std::vector<std::string>* trace;
    std::function<void()> during;

    void OnPlain() {
        trace->push_back(label);
        if (during) during();
    }
    void OnEvent(const Event& e) {
        const std::string* text = e.DataAs<std::string>();
        trace->push_back(label + (text ? ":" + *text : ""));
        if (during) during();
    }
};

class DispatcherTest : public ::testing::Test {
protected:
    Dispatcher dispatcher;
    std::vector<std::string> trace;
    Probe MakeProbe(std::string label) { return Probe{std::move(label), &trace, nullptr}; }
};

TEST_F(DispatcherTest, ListenersRunInOrderAddedWithOrWithoutTheEvent) {
    Probe a = MakeProbe("a"), b = MakeProbe("b"), c = MakeProbe("c");
    dispatcher.AddListener(Alpha::A, &a, &Probe::OnEvent);
    dispatcher.AddListener(Alpha::A, &b, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &c, &Probe::OnEvent);
    dispatcher.AddListener(Alpha::A, &a, &Probe::OnEvent);  // already listening: no second call

    dispatcher.Dispatch(Alpha::A, std::string("room_1"));
    dispatcher.Dispatch(Alpha::A, 42);  // a payload of another type reads as none
    EXPECT_EQ(trace, (std::vector<std::string>{"a:room_1", "b", "c:room_1", "a", "b", "c"}));
}

TEST_F(DispatcherTest, KeysCompareByTypeAndValue) {
    Probe alpha = MakeProbe("alpha"), beta = MakeProbe("beta"), alphaB = MakeProbe("alphaB");
    dispatcher.AddListener(Alpha::A, &alpha, &Probe::OnPlain);
    dispatcher.AddListener(Beta::A, &beta, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::B, &alphaB, &Probe::OnPlain);

    dispatcher.Dispatch(Beta::A);
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"beta", "alpha"}));
    EXPECT_FALSE(EventKey(Alpha::A) == EventKey(Beta::A));
}

TEST_F(DispatcherTest, NestedDispatchCompletesBeforeTheOuterGoesOn) {
    Probe outer = MakeProbe("outer"), inner = MakeProbe("inner"), after = MakeProbe("after");
    outer.during = [&] {
        dispatcher.Dispatch(Alpha::B);
        trace.push_back("outer-end");
    };
    dispatcher.AddListener(Alpha::A, &outer, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &after, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::B, &inner, &Probe::OnPlain);

    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "outer-end", "after"}));
}

TEST_F(DispatcherTest, ListenersAddedOrRemovedDuringADispatch) {
    Probe adder = MakeProbe("adder"), added = MakeProbe("added");
    Probe remover = MakeProbe("remover"), removed = MakeProbe("removed");
    Probe self = MakeProbe("self");
    adder.during = [&] { dispatcher.AddListener(Alpha::A, &added, &Probe::OnPlain); };
    remover.during = [&] { dispatcher.RemoveListener(Alpha::A, &removed, &Probe::OnPlain); };
    self.during = [&] { dispatcher.RemoveListener(Alpha::A, &self, &Probe::OnPlain); };
    dispatcher.AddListener(Alpha::A, &self, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &adder, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &remover, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &removed, &Probe::OnPlain);

    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "adder", "remover"}));
    trace.clear();
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"adder", "remover", "added"}));
    EXPECT_EQ(dispatcher.ListenerCount(Alpha::A), 3u);
}

TEST_F(DispatcherTest, ANestedDispatchOfTheSameKeyIsANextDispatch) {
    Probe first = MakeProbe("first"), late = MakeProbe("late");
    bool nested = false;
    first.during = [&] {
        if (nested) return;
        nested = true;
        dispatcher.AddListener(Alpha::A, &late, &Probe::OnPlain);
        dispatcher.Dispatch(Alpha::A);
    };
    dispatcher.AddListener(Alpha::A, &first, &Probe::OnPlain);
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(DispatcherTest, NothingToCallOrRemoveIsQuiet) {
    LogCapture log;
    Probe never = MakeProbe("never");
    dispatcher.Dispatch(Alpha::A);
    dispatcher.Dispatch(Alpha::B, std::string("payload"));
    dispatcher.RemoveListener(Alpha::A, &never, &Probe::OnPlain);
    dispatcher.RemoveListener(Alpha::A, Dispatcher::ListenerToken{99});
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(DispatcherTest, RemovingOneHandlerKindLeavesTheOtherOfTheSameObject) {
    Probe p = MakeProbe("p");
    dispatcher.AddListener(Alpha::A, &p, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &p, &Probe::OnEvent);
    dispatcher.RemoveListener(Alpha::A, &p, &Probe::OnPlain);
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"p"}));
    EXPECT_TRUE(dispatcher.HasListener(Alpha::A, &p, &Probe::OnEvent));
    EXPECT_FALSE(dispatcher.HasListener(Alpha::A, &p, &Probe::OnPlain));

    dispatcher.RemoveListenersOf(&p);
    EXPECT_EQ(dispatcher.ListenerCount(Alpha::A), 0u);
}

TEST_F(DispatcherTest, AThrowingListenerPropagatesAndLeavesTheListsConsistent) {
    Probe thrower = MakeProbe("thrower"), victim = MakeProbe("victim"), latecomer = MakeProbe("latecomer");
    thrower.during = [&] {
        dispatcher.RemoveListener(Alpha::A, &victim, &Probe::OnPlain);
        dispatcher.AddListener(Alpha::A, &latecomer, &Probe::OnPlain);
        throw std::runtime_error("boom");
    };
    dispatcher.AddListener(Alpha::A, &thrower, &Probe::OnPlain);
    dispatcher.AddListener(Alpha::A, &victim, &Probe::OnPlain);

    EXPECT_THROW(dispatcher.Dispatch(Alpha::A), std::runtime_error);
    EXPECT_EQ(dispatcher.ListenerCount(Alpha::A), 2u);

    thrower.during = nullptr;
    trace.clear();
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"thrower", "latecomer"}));
    // Removal after the failed dispatch compacts at once: nothing still thinks it is dispatching.
    dispatcher.RemoveListener(Alpha::A, &thrower, &Probe::OnPlain);
    trace.clear();
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"latecomer"}));
}

TEST_F(DispatcherTest, FreeHandlersAreRemovedByTheirToken) {
    int calls = 0;
    const auto token = dispatcher.AddListener(Alpha::A, [&](const Event&) { ++calls; });
    dispatcher.Dispatch(Alpha::A);
    dispatcher.RemoveListener(Alpha::A, token);
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(calls, 1);
}

class ListeningComponent : public Component {
public:
    int calls = 0;
    void OnEvent() { ++calls; }
};

TEST(DispatcherObjects, AListenerOnADeadComponentIsDroppedSilently) {
    World::Get().Reset();
    Dispatcher dispatcher;
    GameObject* g = GameObject::Create("Listener");
    auto* component = g->AddComponent<ListeningComponent>();
    dispatcher.AddListener(Alpha::A, component, &ListeningComponent::OnEvent);
    dispatcher.Dispatch(Alpha::A);
    EXPECT_EQ(component->calls, 1);

    GameObject::Destroy(g);
    World::Get().RunFrame(1.0f / 60.0f);
    dispatcher.Dispatch(Alpha::A);  // would touch freed memory if the dead listener were called
    EXPECT_EQ(dispatcher.ListenerCount(Alpha::A), 0u);
    World::Get().Reset();
}

}  // namespace
