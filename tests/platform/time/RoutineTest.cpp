/*
 * Drives routines through World::RunFrame and compares the order of what they record with an
 * expected list. Host's coroutines append progress entries through Note, stamped with the frame
 * number, while Guard appends an unstamped entry when a coroutine's locals are destroyed, so one
 * shared list shows both progress and teardown. RoutineTest resets the world and clears that list
 * before a test, then resets again and requires that no routine is left alive. A test starts
 * routines first, which runs them up to their first wait, and then steps frames, mostly of 0.25 s.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// The stamp is the frame count at the moment of the call. World::Reset puts the count back to 0,
// so "f0" marks code that ran inside StartRoutine before a first frame, and "f1" the first
// RunFrame after it.
void Note(const std::string& what) { g_events.push_back("f" + std::to_string(Time::frameCount()) + " " + what); }

// Records when a routine's frame is torn down, i.e. when its locals' destructors run.
struct Guard {
    // Built in place as a local of a coroutine, so it is destroyed once and adds one entry per
    // run. The entry carries no frame number, which is why the expected lists contain a bare
    // "child ended". A coroutine whose body never began has no Guard and adds nothing.
    std::string label;
    ~Guard() { g_events.push_back(label + " ended"); }
};

class Host : public Component {
public:
    // Shared by all Forever routines on this host: two of them running for one frame give 2.
    int ticks = 0;
    // Stays -1 until one of the waiting routines gets past its await, so -1 in a test means "not
    // resumed yet".
    std::int64_t resumedAt = -1;
    // StopOtherAfterFrames reads this only after its waits, so a test may fill it in after
    // starting that routine. StartAnother writes it.
    RoutineHandle other;

    Routine Wait(float seconds) {
        co_await WaitForSeconds(seconds);
        resumedAt = Time::frameCount();
    }
    Routine Until(std::function<bool()> predicate) {
        co_await WaitUntil(std::move(predicate));
        resumedAt = Time::frameCount();
    }
    // Awaits a predicate that owns a copy of `capture`, held the way owning predicates must be.
    template <class Capture>
    Routine UntilHolding(Capture capture, const bool* done) {
        // The predicate is a named local, so it lives in the coroutine frame across the wait, and
        // WaitUntil is given an lvalue. The closure holds its copy of capture only to give it a
        // lifetime; the answer comes through done, which must outlive the routine.
        const std::function<bool()> finished = [capture, done] { return *done; };
        co_await WaitUntil(finished);
        resumedAt = Time::frameCount();
    }
    // The label is taken by value because the body goes on reading it after the caller's string is
    // gone; a reference parameter would dangle after the first suspension.
    Routine Forever(std::string label) {
        Guard guard{label};
        for (;;) {
            // The loop has no exit of its own. The routine ends when its suspended frame is
            // destroyed here, and that is what runs the Guard.
            co_await NextFrame();
            ++ticks;
            Note(label + " tick");
        }
    }
    Routine AtEndOfFrame(std::string label) {
        Guard guard{label};
        for (;;) {
            co_await EndOfFrame();
            Note(label + " end of frame");
        }
    }
    Routine Child(int frames, bool fail) {
        Guard guard{"child"};
        // With frames at 0 the loop never suspends, so the child finishes inside the parent's
        // await. The failure below comes after the waits, and unwinding still records "child
        // ended".
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        if (fail) throw std::runtime_error("child failed");
        Note("child done");
    }
    Routine Parent(int childFrames, bool childFails, bool catchFailure) {
        Guard guard{"parent"};
        Note("parent before");
        try {
            co_await Child(childFrames, childFails);
        } catch (const std::exception& e) {
            // Rethrowing leaves the coroutine body, so "parent after" is skipped and the whole
            // routine ends with the child's error.
            if (!catchFailure) throw;
            Note(std::string("parent caught ") + e.what());
        }
        Note("parent after");
        co_await NextFrame();
        Note("parent done");
    }
    // Takes a pointer because the handle exists only once StartRoutine has returned. The body
    // reads it after the first NextFrame, by which time the caller has assigned it.
    Routine StopSelfThenWait(RoutineHandle* self) {
        Guard guard{"self"};
        co_await NextFrame();
        StopRoutine(*self);
        Note("after stop");
        co_await Child(1, false);  // not started any more
        Note("never");
    }
    Routine StopOtherAfterFrames(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        StopRoutine(other);
        Note("stopped other");
    }
    Routine SwitchOwnObjectOff() {
        Guard guard{"switcher"};
        co_await NextFrame();
        // The routine is running at this point, so it is not torn down under its own feet: the
        // next Note still executes, and the end comes at the following await.
        gameObject()->SetActive(false);
        Note("ran on after switching off");
        co_await NextFrame();
        Note("never");
    }
    Routine DestroyOwnObject() {
        Guard guard{"destroyer"};
        co_await NextFrame();
        GameObject::Destroy(gameObject());
        co_await EndOfFrame();
        Note("never");
    }
    Routine StartAnother() {
        co_await NextFrame();
        // StartRoutine runs the new routine up to its NextFrame before returning, so its first
        // tick belongs to a later frame than this one.
        other = StartRoutine(this, Forever("started"));
        Note("started another");
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine ResetWorld() {
        co_await NextFrame();
        // This removes the host whose coroutine is executing. Nothing after it touches a member of
        // Host; Note is a free function.
        World::Get().Reset();
        co_await NextFrame();
        Note("never");
    }
};

// Touches its owner when torn down, so that a frame that outlives its component is caught.
class Toucher : public Component {
public:
    int touches = 0;
    struct Touch {
        Toucher* owner;
        // The increment writes into the component's own memory, so the coroutine frame has to be
        // destroyed while the component still exists.
        ~Touch() { ++owner->touches; }
    };
    Routine Hold() {
        Touch touch{this};
        for (;;) co_await NextFrame();
    }
};

// Destroys its target in LateUpdate, after the frame's routines have run.
class LateDestroyer : public Component {
public:
    Object* target = nullptr;
    void LateUpdate() override {
        if (target) GameObject::Destroy(target);
        // Cleared after one use, so that a LateUpdate in a later frame does not pass on a pointer
        // to a freed object.
        target = nullptr;
    }
};

// Writes down Update and LateUpdate, to place the routine phases between them.
class OrderHost : public Component {
public:
    void Update() override {
        Note("Update");
        // The frame test keeps it to one routine although Update runs each frame. Steps records
        // "started" inside this call, hence before LateUpdate of the same frame.
        if (Time::frameCount() == 1) StartRoutine(this, Steps());
    }
    void LateUpdate() override { Note("LateUpdate"); }
    Routine Steps() {
        Note("started");
        co_await NextFrame();
        Note("next frame");
        // Awaited from the next-frame phase, this resumes at the end of the same frame. The second
        // EndOfFrame below is awaited from the end-of-frame phase itself and therefore waits for
        // the end of the following frame.
        co_await EndOfFrame();
        Note("end of frame");
        co_await EndOfFrame();
        Note("end of the next frame");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        g_events.clear();
    }
    void TearDown() override {
        World::Get().Reset();
        // Checked after the reset, so routines that a test leaves waiting are fine, but one that
        // survives the reset fails the test that started it.
        EXPECT_EQ(detail::LiveRoutineCount(), 0u);
    }
    // A step of 0.25 is exact in binary, so sums of frames carry no rounding and a wait ends on a
    // predictable frame.
    static void Frame(float dt = 0.25f) { World::Get().RunFrame(dt); }
    static void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    static Host* MakeHost(const std::string& name = "Host", Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Host>();
    }
    static bool Has(const std::string& event) {
        for (const auto& e : g_events)
            if (e == event) return true;
        return false;
    }
};

using RoutineScheduling = RoutineTest;
using RoutineWaits = RoutineTest;
using RoutineNesting = RoutineTest;
using RoutineStopping = RoutineTest;
using RoutineLifetime = RoutineTest;
using RoutineReset = RoutineTest;

TEST_F(RoutineScheduling, RunsAtOnceThenBetweenUpdateAndLateUpdateAndAtTheEndOfTheFrame) {
    GameObject::Create("Order")->AddComponent<OrderHost>();  // starts its routine in its first Update
    Frames(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"f1 Update", "f1 started", "f1 LateUpdate", "f2 Update",
                                                  "f2 next frame", "f2 LateUpdate", "f2 end of frame", "f3 Update",
                                                  "f3 LateUpdate", "f3 end of the next frame"}));
}

// In frame 1 the second routine starts "started" while the frame's routines are being resumed. It
// neither ticks in that frame nor jumps the queue: in frame 2 it comes after "b", which was
// started before it.
TEST_F(RoutineScheduling, ResumesInStartOrderAndARoutineStartedMeanwhileWaitsForTheNextFrame) {
    Host* host = MakeHost();
    StartRoutine(host, host->Forever("a"));
    StartRoutine(host, host->StartAnother());
    StartRoutine(host, host->Forever("b"));
    Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"f1 a tick", "f1 started another", "f1 b tick", "f2 a tick",
                                                  "f2 b tick", "f2 started tick"}));
    EXPECT_TRUE(host->other.IsRunning());
}

// With steps of 0.25 s, a wait of 0.3 s is still short after frame 1 (0.25) and over after frame 2
// (0.5); 1.0 s takes four frames. Zero, negative and non-finite times wait one frame, so even
// positive infinity does not hang the routine.
TEST_F(RoutineWaits, WaitForSecondsCountsGameTimeAndAlwaysYieldsAFrame) {
    struct Case {
        float seconds;
        std::int64_t frame;  // frames of 0.25 s each
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{nan, 1}, Case{inf, 1}, Case{-inf, 1}, Case{0.3f, 2},
                         Case{1.0f, 4}}) {
        SCOPED_TRACE(c.seconds);
        // Each case expects frame numbers counted from zero, so the clock and the previous host
        // have to go first.
        World::Get().Reset();
        Host* host = MakeHost();
        StartRoutine(host, host->Wait(c.seconds));
        Frames(6);
        EXPECT_EQ(host->resumedAt, c.frame);
    }
}

// Frame 1 runs before the start, frames 2 to 11 have a step of zero and add nothing to the wait,
// and frames 12 and 13 add 0.25 s each. The 0.5 s are therefore reached in frame 13.
TEST_F(RoutineWaits, WaitForSecondsDoesNotAdvanceWhileTheClockStands) {
    Host* host = MakeHost();
    Frame();
    StartRoutine(host, host->Wait(0.5f));
    Frames(10, 0.0f);
    EXPECT_EQ(host->resumedAt, -1);
    Frames(2);
    EXPECT_EQ(host->resumedAt, 13);
}

TEST_F(RoutineWaits, WaitUntilIsCheckedOncePerFrameFromTheNextFrameOn) {
    Host* host = MakeHost();
    int checks = 0;
    StartRoutine(host, host->Until([&] { return ++checks >= 3; }));
    EXPECT_EQ(checks, 0);
    Frames(5);
    // The predicate turned true at the third check, in frame 3. Frames 4 and 5 add no checks
    // because the wait is over.
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(host->resumedAt, 3);

    // True from the outset, it still waits for the next check.
    Host* second = MakeHost("Second");
    StartRoutine(second, second->Until([] { return true; }));
    EXPECT_EQ(second->resumedAt, -1);
    Frame();
    EXPECT_EQ(second->resumedAt, 6);
}

// Every copy of an object captured by a predicate is destroyed exactly once: a capture that owns
// something (a shared or weak pointer) must not be released twice when the await ends. (Written
// as a temporary inside the co_await, such a lambda is destroyed twice by GCC 12; WaitUntil
// refuses it at compile time.)
struct Counted {
    // Goes up in each constructor, copies and moves included, and down in the destructor. A copy
    // destroyed twice would leave it below zero, a leaked one above.
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    Counted(Counted&&) noexcept { ++live; }
    ~Counted() { --live; }
};

TEST_F(RoutineWaits, APredicateCaptureIsDestroyedOnceForEachCopy) {
    Host* host = MakeHost();
    bool done = false;
    Counted::live = 0;
    StartRoutine(host, host->UntilHolding(Counted{}, &done));
    // The temporary passed in is gone at the end of the statement above, so a positive count here
    // comes from copies kept by the waiting routine.
    EXPECT_GT(Counted::live, 0);
    Frames(2);
    done = true;
    Frames(2);
    EXPECT_GE(host->resumedAt, 0);
    EXPECT_EQ(Counted::live, 0);

    // The same with an owning pointer: the object it shares stays alive while the routine waits.
    auto shared = std::make_shared<int>(7);
    done = false;
    Host* second = MakeHost("Second");
    StartRoutine(second, second->UntilHolding(std::weak_ptr<int>(shared), &done));
    Frames(2);
    done = true;
    Frames(2);
    // use_count counts shared owners only, so the weak pointers inside the predicate do not show.
    // One owner is left, the local above; a weak reference released too often must not have
    // disturbed it.
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(*shared, 7);
}

TEST_F(RoutineWaits, ABrokenPredicateIsLoggedAndOnlyItsRoutineEnds) {
    LogCapture log;
    Host* host = MakeHost("Broken");
    Host* bystander = MakeHost("Bystander");
    const RoutineHandle throwing = StartRoutine(host, host->Until([]() -> bool { throw std::runtime_error("bad"); }));
    const RoutineHandle empty = StartRoutine(host, host->Until(nullptr));
    StartRoutine(bystander, bystander->Forever("bystander"));
    // Logged before any frame has run, because StartRoutine already executes the body up to the
    // await that receives the empty predicate.
    EXPECT_TRUE(log.Contains("[Routine] WaitUntil on 'Broken' was given no predicate"));
    Frames(2);
    EXPECT_FALSE(throwing.IsRunning());
    EXPECT_TRUE(log.Contains("[Routine] The WaitUntil predicate of a routine on 'Broken' threw"));
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_EQ(host->resumedAt, 1);  // the one without a predicate waited a single frame
    EXPECT_EQ(bystander->ticks, 2);
}

TEST_F(RoutineWaits, APredicateMaySwitchOffItsOwnObject) {
    Host* host = MakeHost();
    // Switching the object off ends the routine that owns this predicate while the predicate is
    // still executing. The 64-character label is read afterwards, so the closure and its heap
    // string must stay alive until the call returns.
    const RoutineHandle handle = StartRoutine(host, host->Until([host, label = std::string(64, 'x')] {
        host->gameObject()->SetActive(false);
        return !label.empty();
    }));
    Frame();
    EXPECT_FALSE(handle.IsRunning());
    // The predicate returned true, but the routine had ended by then and must not be resumed.
    EXPECT_EQ(host->resumedAt, -1);
}

// The child waits two frames and ends in frame 2. Its locals are destroyed before the parent goes
// on, and the parent goes on in frame 2 too, not a frame later. Its own NextFrame then takes it to
// frame 3.
TEST_F(RoutineNesting, TheParentResumesWhenTheChildEndsInTheSameFrame) {
    Host* host = MakeHost();
    const RoutineHandle handle = StartRoutine(host, host->Parent(2, false, false));
    EXPECT_EQ(g_events, (std::vector<std::string>{"f0 parent before"}));
    Frames(4);
    EXPECT_EQ(g_events, (std::vector<std::string>{"f0 parent before", "f2 child done", "child ended",
                                                  "f2 parent after", "f3 parent done", "parent ended"}));
    EXPECT_FALSE(handle.IsRunning());
}

// No frame is run here: a child without waits finishes inside StartRoutine, and so does the
// parent's part up to its NextFrame. "parent ended" is missing because the parent is still
// waiting.
TEST_F(RoutineNesting, AChildThatEndsAtOnceLetsTheParentGoOnWithoutWaiting) {
    Host* host = MakeHost();
    StartRoutine(host, host->Parent(0, false, false));
    EXPECT_EQ(g_events, (std::vector<std::string>{"f0 parent before", "f0 child done", "child ended",
                                                  "f0 parent after"}));
}

TEST_F(RoutineNesting, StoppingTheParentEndsTheChildFirst) {
    Host* host = MakeHost();
    const RoutineHandle handle = StartRoutine(host, host->Parent(100, false, false));
    Frame();
    // Teardown happens inside this call, innermost first, so the child's locals may still rely on
    // the parent's.
    StopRoutine(handle);
    EXPECT_EQ(g_events, (std::vector<std::string>{"f0 parent before", "child ended", "parent ended"}));
}

TEST_F(RoutineNesting, AChildsExceptionComesOutOfTheAwait) {
    LogCapture log;
    Host* host = MakeHost("Nest");
    StartRoutine(host, host->Parent(1, true, true));
    Frames(2);
    EXPECT_TRUE(Has("f1 parent caught child failed"));
    EXPECT_TRUE(Has("f2 parent done"));
    // An exception caught by the parent never leaves the routine, so nothing is logged for it.
    EXPECT_FALSE(log.Contains("threw"));

    g_events.clear();
    // Started after frame 2, so the child fails in frame 3, which is why the check below looks for
    // an "f3" entry.
    const RoutineHandle uncaught = StartRoutine(host, host->Parent(1, true, false));
    Frame();
    EXPECT_FALSE(uncaught.IsRunning());
    EXPECT_FALSE(Has("f3 parent after"));
    EXPECT_TRUE(Has("parent ended"));
    EXPECT_TRUE(log.Contains("[Routine] A routine on 'Nest' threw and was ended: child failed"));
}

TEST_F(RoutineStopping, StopOneStopAllAndStoppingTwiceIsHarmless) {
    Host* a = MakeHost("A");
    Host* b = MakeHost("B");
    const RoutineHandle first = StartRoutine(a, a->Forever("a1"));
    const RoutineHandle second = StartRoutine(a, a->Forever("a2"));
    const RoutineHandle onB = StartRoutine(b, b->Forever("b"));
    Frame();
    StopRoutine(first);
    EXPECT_TRUE(Has("a1 ended"));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    StopRoutine(first);
    StopRoutine(RoutineHandle{});

    StopAllRoutines(a);
    EXPECT_TRUE(Has("a2 ended"));
    EXPECT_TRUE(onB.IsRunning());
    Frame();
    // Both routines on A ticked once in the first frame, giving 2, and none ticks in the second. B
    // has one routine that ticks in both frames.
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(b->ticks, 2);
}

// The Child await is reached but never begins the child's body, so no "child ended" appears. The
// routine's own Guard reports at that await, after "after stop".
TEST_F(RoutineStopping, ARoutineThatStopsItselfRunsToItsNextAwaitAndEndsThere) {
    Host* host = MakeHost();
    RoutineHandle self;
    self = StartRoutine(host, host->StopSelfThenWait(&self));
    Frames(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"f1 after stop", "self ended"}));
    EXPECT_FALSE(self.IsRunning());
}

// The stopper was started first and so resumes first in frame 1, when the victim is also due. The
// victim's locals go inside StopRoutine, before "stopped other" is noted, and it never ticks.
TEST_F(RoutineStopping, ARoutineStoppedEarlierInTheFrameIsNotResumed) {
    Host* host = MakeHost();
    StartRoutine(host, host->StopOtherAfterFrames(1));
    host->other = StartRoutine(host, host->Forever("victim"));
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"victim ended", "f1 stopped other"}));
}

// A handle stays tied to the one routine it was returned for. Stopping through it after that
// routine has ended must leave a later routine on the same host alone.
TEST_F(RoutineStopping, AHandleOfAnEndedRoutineDoesNotReachItsSuccessor) {
    Host* host = MakeHost();
    const RoutineHandle old = StartRoutine(host, host->Wait(0.0f));
    Frame();
    EXPECT_FALSE(old.IsRunning());
    const RoutineHandle fresh = StartRoutine(host, host->Forever("fresh"));
    StopRoutine(old);
    EXPECT_TRUE(fresh.IsRunning());
    EXPECT_FALSE(old == fresh);
}

TEST_F(RoutineLifetime, RoutinesEndTheMomentTheirObjectStopsBeingActive) {
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* object)> act;
    };
    const std::vector<Case> cases = {
        {"switched off", [](GameObject*, GameObject* o) { o->SetActive(false); }},
        {"parent switched off", [](GameObject* p, GameObject*) { p->SetActive(false); }},
        {"moved under an inactive object",
         [](GameObject*, GameObject* o) {
             GameObject* off = GameObject::Create("Off");
             off->SetActive(false);
             o->transform()->SetParent(off->transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        g_events.clear();
        GameObject* parent = GameObject::Create("Parent");
        Host* host = MakeHost("Child", parent->transform());
        const RoutineHandle handle = StartRoutine(host, host->Forever("r"));
        Frame();
        c.act(parent, host->gameObject());
        EXPECT_TRUE(Has("r ended"));
        EXPECT_FALSE(handle.IsRunning());
        // Switching back on does not bring it back.
        host->gameObject()->SetActive(true);
        parent->SetActive(true);
        Frame();
        // The single tick comes from the frame before the change. In the third case the host still
        // sits under the inactive object here, but in the first two it is active again and the
        // routine stays gone.
        EXPECT_EQ(host->ticks, 1);
    }
}

TEST_F(RoutineLifetime, DisablingOnlyTheComponentKeepsItsRoutines) {
    Host* host = MakeHost();
    StartRoutine(host, host->Forever("r"));
    // The enabled flag belongs to the component and the active flag to the object; only losing the
    // latter ends routines.
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(host->ticks, 2);
    // A disabled component on an active object may still start one.
    EXPECT_FALSE(StartRoutine(host, host->Forever("s")).IsEmpty());
}

TEST_F(RoutineLifetime, RoutinesEndBeforeTheirOwnerIsFreed) {
    // Destroyed late in the frame, after the routines ran: the object, or only the component.
    for (const bool onlyComponent : {false, true}) {
        SCOPED_TRACE(onlyComponent);
        World::Get().Reset();
        GameObject* object = GameObject::Create("Holder");
        auto* toucher = object->AddComponent<Toucher>();
        const Ref<Toucher> ref(toucher);
        const RoutineHandle handle = StartRoutine(toucher, toucher->Hold());
        auto* killer = GameObject::Create("Killer")->AddComponent<LateDestroyer>();
        // The cast gives both branches a common type. Toucher* and GameObject* are otherwise
        // unrelated pointers and the conditional would not compile.
        killer->target = onlyComponent ? static_cast<Object*>(toucher) : object;
        World::Get().RunFrame(0.25f);
        EXPECT_TRUE(ref.IsNull());
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineLifetime, ARoutineMaySwitchOffOrDestroyItsOwnObject) {
    Host* switcher = MakeHost("Switcher");
    Host* destroyer = MakeHost("Destroyer");
    const Ref<GameObject> doomed(destroyer->gameObject());
    const RoutineHandle a = StartRoutine(switcher, switcher->SwitchOwnObjectOff());
    const RoutineHandle b = StartRoutine(destroyer, destroyer->DestroyOwnObject());
    Frames(3);
    // The destroyer leaves no progress entry: it waits for the end of the frame in which it
    // destroyed its object and is torn down instead of resumed.
    EXPECT_EQ(g_events, (std::vector<std::string>{"f1 ran on after switching off", "switcher ended",
                                                  "destroyer ended"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(doomed.IsNull());
}

TEST_F(RoutineLifetime, RefusesToStartOnAnInactiveOrDoomedOwner) {
    LogCapture log;
    GameObject* parent = GameObject::Create("Room");
    Host* host = MakeHost("Officer", parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(StartRoutine(host, host->Forever("r")).IsEmpty());
    EXPECT_TRUE(log.Contains("[Routine] Cannot start a routine on 'Room/Officer': the object is inactive"));

    parent->SetActive(true);
    GameObject::Destroy(host->gameObject());
    EXPECT_TRUE(StartRoutine(host, host->Forever("r")).IsEmpty());
    EXPECT_TRUE(log.Contains("'Room/Officer': it is being destroyed"));

    EXPECT_TRUE(StartRoutine(nullptr, host->Forever("r")).IsEmpty());
    // The parent is active again and the component is new, so the refusal can only come from the
    // empty Routine.
    EXPECT_TRUE(StartRoutine(parent->AddComponent<Host>(), Routine{}).IsEmpty());
    // One line per refusal: inactive object, object being destroyed, null owner and empty routine.
    // Refused coroutines are also released, which the live count below confirms.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(detail::LiveRoutineCount(), 0u);
    EXPECT_FALSE(Has("r ended"));  // refused routines never ran, so no locals to tear down
}

TEST_F(RoutineLifetime, AThrowingRoutineIsLoggedWithItsObjectAndOthersGoOn) {
    LogCapture log;
    Host* host = MakeHost("Crook");
    const RoutineHandle failing = StartRoutine(host, host->Throw());
    StartRoutine(host, host->Forever("r"));
    Frames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(log.Count("[Routine] A routine on 'Crook' threw and was ended: boom"), 1u);
    // The failing routine was started first, so this one resumes after the throw in frame 1; a
    // count of 2 shows it lost no frame.
    EXPECT_EQ(host->ticks, 2);
}

TEST_F(RoutineReset, ResetEndsEveryRoutineWhereverItWaits) {
    Host* host = MakeHost();
    StartRoutine(host, host->Forever("next"));
    StartRoutine(host, host->AtEndOfFrame("end"));
    StartRoutine(host, host->Parent(1000, false, false));
    StartRoutine(host, host->Until([] { return false; }));
    StartRoutine(host, host->Wait(1000.0f));
    Frame();
    // The parent and the child it awaits count as one, so five starts give five. The predicate and
    // the timed routine have no Guard, so their end is seen only in the count returning to zero.
    EXPECT_EQ(detail::LiveRoutineCount(), 5u);
    World::Get().Reset();
    EXPECT_EQ(detail::LiveRoutineCount(), 0u);
    for (const char* label : {"next ended", "end ended", "child ended", "parent ended"}) {
        EXPECT_TRUE(Has(label)) << label;
    }
    Frames(2);  // nothing is left to resume
}

// The resetting routine is started first and resumes first, so "other" is torn down in frame 1
// before it could tick. The rest of that frame and two more must then run on an emptied world.
TEST_F(RoutineReset, ResetFromInsideARoutineEndsItAtItsNextWait) {
    Host* host = MakeHost();
    StartRoutine(host, host->ResetWorld());
    Host* other = MakeHost("Other");
    StartRoutine(other, other->Forever("other"));
    Frames(3);
    EXPECT_EQ(detail::LiveRoutineCount(), 0u);
    EXPECT_TRUE(Has("other ended"));
    for (const auto& e : g_events) EXPECT_EQ(e.find("never"), std::string::npos) << e;
}

}  // namespace
