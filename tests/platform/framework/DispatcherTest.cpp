/*
 * Registers listeners under enum keys, dispatches, and compares a string trace with the expected
 * call order. Each Probe appends its label to the fixture's trace and may then run a callback,
 * which is how the tests add, remove, dispatch or throw in the middle of a dispatch. Registration
 * hands back a Subscription that owns the listener, so a test has to hold the handle for as long
 * as the listener should live. The last two tests do without the fixture and check lifetimes: a
 * handle that outlives its dispatcher, and a listening component that is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/framework/Dispatcher.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

// Alpha::A and Beta::A both have the value 0, so a key that compared numbers alone would mix them
// up.
enum class Alpha { A = 0, B = 1 };
enum class Beta { A = 0 };

}  // namespace

// Ties each key to its payload type: Alpha::A is dispatched with a string, the void keys with no
// argument.
ENGINE_EVENT(Alpha::A, std::string)
ENGINE_EVENT(Alpha::B, void)
ENGINE_EVENT(Beta::A, void)

namespace {

// Records its calls into a shared trace; its handlers may be told to do something mid-dispatch.
struct Probe {
    std::string label;
    // Not owned: points at the fixture's vector, which outlives the probes made in a test body.
    std::vector<std::string>* trace;
    // Runs after the label is recorded, so whatever it causes shows up behind that label in the
    // trace. Empty means do nothing.
    std::function<void()> during;

    void OnPlain() {
        trace->push_back(label);
        if (during) during();
    }
    void OnText(const std::string& text) {
        trace->push_back(label + ":" + text);
        if (during) during();
    }
};

class DispatcherTest : public ::testing::Test {
protected:
    // Declared before the handles, so it is destroyed after them and each Subscription ends while
    // its dispatcher still exists.
    Dispatcher dispatcher;
    std::vector<std::string> trace;
    // The handles of the listeners, by name; resetting one removes its listener.
    std::map<std::string, Subscription> handles;
    // Listeners are registered by the probe's address, so the result has to sit in a local that
    // stays put while it listens.
    Probe MakeProbe(std::string label) { return Probe{std::move(label), &trace, nullptr}; }
    void ListenPlain(const std::string& name, Probe& p) {
        handles[name] = dispatcher.AddListener<Alpha::A>(&p, &Probe::OnPlain);
    }
};

TEST_F(DispatcherTest, ListenersRunInOrderAddedWithOrWithoutThePayload) {
    Probe a = MakeProbe("a"), b = MakeProbe("b"), c = MakeProbe("c");
    auto ha = dispatcher.AddListener<Alpha::A>(&a, &Probe::OnText);
    auto hb = dispatcher.AddListener<Alpha::A>(&b, &Probe::OnPlain);
    auto hc = dispatcher.AddListener<Alpha::A>(&c, &Probe::OnText);
    // The object and method together identify a listener; b with another method, or c with the
    // same one, does not count as a repeat.
    auto again = dispatcher.AddListener<Alpha::A>(&a, &Probe::OnText);  // already listening: no second call
    // The repeat gets an inactive handle, so ha remains the one owner of the listener and ending
    // this handle takes nothing away.
    EXPECT_FALSE(again.active());

    dispatcher.Dispatch<Alpha::A>("room_1");
    dispatcher.Dispatch<Alpha::A>("room_2");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:room_1", "b", "c:room_1", "a:room_2", "b", "c:room_2"}));
}

TEST_F(DispatcherTest, KeysCompareByTypeAndValue) {
    Probe alpha = MakeProbe("alpha"), beta = MakeProbe("beta"), alphaB = MakeProbe("alphaB");
    auto h1 = dispatcher.AddListener<Alpha::A>(&alpha, &Probe::OnPlain);
    auto h2 = dispatcher.AddListener<Beta::A>(&beta, &Probe::OnPlain);
    // Same enum type but another value: alphaB must stay out of the trace, since Alpha::B is not
    // dispatched here.
    auto h3 = dispatcher.AddListener<Alpha::B>(&alphaB, &Probe::OnPlain);

    dispatcher.Dispatch<Beta::A>();
    dispatcher.Dispatch<Alpha::A>("x");
    EXPECT_EQ(trace, (std::vector<std::string>{"beta", "alpha"}));
    EXPECT_FALSE(EventKey(Alpha::A) == EventKey(Beta::A));
}

TEST_F(DispatcherTest, NestedDispatchCompletesBeforeTheOuterGoesOn) {
    Probe outer = MakeProbe("outer"), inner = MakeProbe("inner"), after = MakeProbe("after");
    // With a queue instead of a nested call, "inner" would come behind "outer-end" and "after".
    outer.during = [&] {
        dispatcher.Dispatch<Alpha::B>();
        trace.push_back("outer-end");
    };
    ListenPlain("outer", outer);
    ListenPlain("after", after);
    auto h = dispatcher.AddListener<Alpha::B>(&inner, &Probe::OnPlain);

    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "outer-end", "after"}));
}

// In the first dispatch self removes itself, adder registers a listener that has to wait, and
// remover ends one whose turn has not come. The second dispatch therefore runs adder, remover and
// added, and these are the three listeners counted at the end.
TEST_F(DispatcherTest, ListenersAddedOrRemovedDuringADispatch) {
    Probe adder = MakeProbe("adder"), added = MakeProbe("added");
    Probe remover = MakeProbe("remover"), removed = MakeProbe("removed");
    Probe self = MakeProbe("self");
    adder.during = [&] {
        // The first lookup creates an inactive entry in the map. Without the check, the second
        // dispatch would register a duplicate and store its inactive handle over the live one.
        if (!handles["added"].active()) ListenPlain("added", added);
    };
    remover.during = [&] { handles["removed"].Reset(); };
    // Removes the listener whose handler is still running. The callback itself belongs to the
    // probe, not to the handle, so it survives the reset.
    self.during = [&] { handles["self"].Reset(); };
    ListenPlain("self", self);
    ListenPlain("adder", adder);
    ListenPlain("remover", remover);
    ListenPlain("removed", removed);

    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "adder", "remover"}));
    trace.clear();
    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"adder", "remover", "added"}));
    EXPECT_EQ(dispatcher.ListenerCount<Alpha::A>(), 3u);
}

// The late listener joins during the outer dispatch and is called by the nested one, which starts
// after it was added. The outer dispatch still leaves it out, so "late" appears once and not
// twice.
TEST_F(DispatcherTest, ANestedDispatchOfTheSameKeyIsANextDispatch) {
    Probe first = MakeProbe("first"), late = MakeProbe("late");
    bool nested = false;
    first.during = [&] {
        if (nested) return;
        // Set before the nested dispatch; otherwise first would call itself without end.
        nested = true;
        ListenPlain("late", late);
        dispatcher.Dispatch<Alpha::A>("");
    };
    ListenPlain("first", first);
    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(DispatcherTest, NothingToCallOrRemoveIsQuiet) {
    LogCapture log;
    dispatcher.Dispatch<Alpha::B>();
    dispatcher.Dispatch<Alpha::A>("payload");
    // A handle that was never given a listener; resetting it must neither fail nor log.
    Subscription empty;
    empty.Reset();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(DispatcherTest, TwoHandlersOfOneObjectAreTwoListenersAndAllGoWithTheObject) {
    Probe p = MakeProbe("p");
    auto plain = dispatcher.AddListener<Alpha::A>(&p, &Probe::OnPlain);
    auto text = dispatcher.AddListener<Alpha::A>(&p, &Probe::OnText);
    // Ends only the OnPlain listener. The same object goes on hearing the event through OnText,
    // hence "p:x".
    plain.Reset();
    dispatcher.Dispatch<Alpha::A>("x");
    EXPECT_EQ(trace, (std::vector<std::string>{"p:x"}));

    dispatcher.RemoveListenersOf(&p);
    EXPECT_EQ(dispatcher.ListenerCount<Alpha::A>(), 0u);
    text.Reset();  // already gone: nothing happens
}

TEST_F(DispatcherTest, AThrowingListenerPropagatesAndLeavesTheListsConsistent) {
    Probe thrower = MakeProbe("thrower"), victim = MakeProbe("victim"), latecomer = MakeProbe("latecomer");
    thrower.during = [&] {
        // The victim stands behind the thrower in the list, so it is removed before its turn, and
        // the exception then leaves the dispatch with one removal and one addition still fresh.
        handles["victim"].Reset();
        ListenPlain("latecomer", latecomer);
        throw std::runtime_error("boom");
    };
    ListenPlain("thrower", thrower);
    ListenPlain("victim", victim);

    EXPECT_THROW(dispatcher.Dispatch<Alpha::A>(""), std::runtime_error);
    // Thrower and latecomer: the removed victim no longer counts, and the listener added before
    // the throw does.
    EXPECT_EQ(dispatcher.ListenerCount<Alpha::A>(), 2u);

    // Stops the throwing, so that a full dispatch can show which listeners are left.
    thrower.during = nullptr;
    trace.clear();
    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"thrower", "latecomer"}));
    // Removal after the failed dispatch compacts at once: nothing still thinks it is dispatching.
    handles["thrower"].Reset();
    trace.clear();
    dispatcher.Dispatch<Alpha::A>("");
    EXPECT_EQ(trace, (std::vector<std::string>{"latecomer"}));
}

TEST_F(DispatcherTest, FreeHandlersGetThePayloadAndEndWithTheirHandle) {
    std::vector<std::string> seen;
    int plain = 0;
    {
        // The returned handle is the only thing that ends a free handler, as there is no object to
        // remove it by. Both handles die at the end of this block, before the second round of
        // dispatches.
        auto text = dispatcher.AddHandler<Alpha::A>([&](const std::string& s) { seen.push_back(s); });
        auto none = dispatcher.AddHandler<Alpha::B>([&] { ++plain; });
        dispatcher.Dispatch<Alpha::A>("one");
        dispatcher.Dispatch<Alpha::B>();
    }
    dispatcher.Dispatch<Alpha::A>("two");
    dispatcher.Dispatch<Alpha::B>();
    EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
    EXPECT_EQ(plain, 1);
}

TEST(DispatcherLifetime, AHandleThatOutlivesItsDispatcherDoesNothing) {
    Subscription handle;
    {
        Dispatcher dispatcher;
        // The handle moves to the outer scope while the dispatcher dies with the block, so the
        // handle has to find out by itself that its listener is gone.
        handle = dispatcher.AddHandler<Alpha::B>([] {});
        EXPECT_TRUE(handle.active());
    }
    EXPECT_FALSE(handle.active());
    handle.Reset();  // would touch the freed dispatcher otherwise
}

class ListeningComponent : public Component {
public:
    int calls = 0;
    void OnEvent() { ++calls; }
};

TEST(DispatcherObjects, AListenerOnADeadComponentIsDroppedSilently) {
    // There is no fixture here, so the test clears the shared World itself, before and after.
    World::Get().Reset();
    Dispatcher dispatcher;
    GameObject* g = GameObject::Create("Listener");
    auto* component = g->AddComponent<ListeningComponent>();
    auto handle = dispatcher.AddListener<Alpha::B>(component, &ListeningComponent::OnEvent);
    dispatcher.Dispatch<Alpha::B>();
    // Read before the object is destroyed; the pointer must not be used after the frame below.
    EXPECT_EQ(component->calls, 1);

    GameObject::Destroy(g);
    // Lets the destruction be carried out before the next dispatch.
    World::Get().RunFrame(1.0f / 60.0f);
    dispatcher.Dispatch<Alpha::B>();  // would touch freed memory if the dead listener were called
    // The handle was never reset, so it was the dispatcher that dropped the listener on finding
    // its component dead.
    EXPECT_EQ(dispatcher.ListenerCount<Alpha::B>(), 0u);
    World::Get().Reset();
}

}  // namespace
