/*
 * Checks delayed and repeating calls by stepping the shared World through frames of chosen length,
 * so due times are exact and no real clock is involved. Each test makes a Caller as owner,
 * registers callbacks that count or note the time, runs frames and compares. The World is reset
 * before and after each test because it is global, and some loops reset it between cases as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class Caller : public Component {
public:
    int ticks = 0;
    // Waits before it counts, so starting the routine adds nothing and ticks equals the number of
    // frames it has lived through.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

class DelayedCallTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override {
        World::Get().Reset();
        // Checked after the reset, so a routine that outlives its World fails the test that left
        // it behind.
        EXPECT_EQ(detail::LiveRoutineCount(), 0u);
    }
    // 0.25 is exact in binary, so sums of such frames carry no rounding error and times can be
    // compared with ==.
    static void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) World::Get().RunFrame(dt);
    }
    static Caller* MakeCaller(const std::string& name = "Caller") {
        return GameObject::Create(name)->AddComponent<Caller>();
    }
};

using DelayedCallTiming = DelayedCallTest;
using DelayedCallRepeating = DelayedCallTest;
using DelayedCallCancel = DelayedCallTest;
using DelayedCallOwner = DelayedCallTest;

TEST_F(DelayedCallTiming, RunsOnceAfterItsDelayAndNeverSooner) {
    struct Case {
        float delay;
        std::int64_t frame;  // frames of 0.25 s each
    };
    // With frames of 0.25 s, a delay of 0.5 is reached in frame 2 and 1.0 in frame 4. Zero and
    // negative delays wait for frame 1 and do not run inside InvokeDelayed.
    for (const Case c : {Case{0.0f, 1}, Case{-2.0f, 1}, Case{0.5f, 2}, Case{1.0f, 4}}) {
        SCOPED_TRACE(c.delay);
        World::Get().Reset();
        std::vector<std::int64_t> frames;
        const DelayedCallHandle handle =
            InvokeDelayed(MakeCaller(), c.delay, [&] { frames.push_back(Time::frameCount()); });
        EXPECT_TRUE(frames.empty());
        EXPECT_TRUE(handle.IsPending());
        // Runs past the latest due frame, 4, so that an unwanted second call would show up.
        Frames(6);
        EXPECT_EQ(frames, std::vector<std::int64_t>{c.frame});
        EXPECT_FALSE(handle.IsPending());
    }
}

TEST_F(DelayedCallRepeating, KeepsToAGridCountedFromTheFirstCall) {
    std::vector<float> times;
    InvokeRepeating(MakeCaller(), 1.0f, 2.0f, [&] { times.push_back(Time::time()); });
    Frames(40);  // 10 s
    EXPECT_EQ(times, (std::vector<float>{1.0f, 3.0f, 5.0f, 7.0f, 9.0f}));
}

TEST_F(DelayedCallRepeating, AtOnceThenEveryFortySecondsOverAHundredSeconds) {
    int calls = 0;
    InvokeRepeating(MakeCaller(), 0.0f, 40.0f, [&] { ++calls; });
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    // Completes 6000 frames, or 100 s. Calls fall in the first frame and about 40 and 80 s later,
    // while the next would come near 120 s.
    Frames(100 * 60 - 1, 1.0f / 60.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCallRepeating, ANonPositiveIntervalRepeatsEveryFrameWithoutSpinning) {
    // NaN compares false with everything, so a plain test for "zero or less" would not catch it.
    for (const float interval : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(interval);
        // The callback from the previous pass refers to a counter that no longer exists, so it has
        // to be dropped before more frames run.
        World::Get().Reset();
        int calls = 0;
        InvokeRepeating(MakeCaller(), 0.0f, interval, [&] { ++calls; });
        Frames(5);
        EXPECT_EQ(calls, 5);
    }
}

TEST_F(DelayedCallRepeating, ALongFrameSkipsMissedCallsInsteadOfBunchingThem) {
    std::vector<float> times;
    InvokeRepeating(MakeCaller(), 0.0f, 1.0f, [&] { times.push_back(Time::time()); });
    Frames(1);        // first call at 0.25, grid 1.25, 2.25, 3.25, ...
    Frames(1, 3.5f);  // 3.75: one call for the three that fell into this frame
    Frames(2);        // 4.0, 4.25: back on the grid
    // Counting the interval from the late call would put the next one at 4.75, after the last
    // frame, and the list would end at 3.75.
    EXPECT_EQ(times, (std::vector<float>{0.25f, 3.75f, 4.25f}));
}

TEST_F(DelayedCallCancel, CancelStopsItAtAnyPointAndEmptiesTheHandle) {
    Caller* caller = MakeCaller();
    int calls = 0;
    DelayedCallHandle once = InvokeDelayed(caller, 0.5f, [&] { ++calls; });
    Cancel(once);
    EXPECT_TRUE(once.IsEmpty());
    // Cancelling an already empty handle is allowed and does nothing.
    Cancel(once);

    // Declared before the call is made because the callback captures it by reference and cancels
    // itself through it. The third of eight frames ends the series from within.
    DelayedCallHandle repeating;
    int repeats = 0;
    repeating = InvokeRepeating(caller, 0.0f, 0.25f, [&] {
        if (++repeats == 3) Cancel(repeating);
    });
    Frames(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(repeats, 3);
    EXPECT_TRUE(repeating.IsEmpty());
}

TEST_F(DelayedCallCancel, CancelAllAndStopAllRoutinesLeaveEachOther) {
    Caller* caller = MakeCaller();
    int calls = 0;
    const DelayedCallHandle call = InvokeRepeating(caller, 0.0f, 0.0f, [&] { ++calls; });
    const RoutineHandle routine = StartRoutine(caller, caller->Tick());
    // No frame has run yet, so this first routine adds nothing to ticks. The two counted at the
    // end come from the second one.
    StopAllRoutines(caller);
    EXPECT_TRUE(call.IsPending());
    EXPECT_FALSE(routine.IsRunning());

    const RoutineHandle second = StartRoutine(caller, caller->Tick());
    CancelAll(caller);
    EXPECT_FALSE(call.IsPending());
    EXPECT_TRUE(second.IsRunning());
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(caller->ticks, 2);
}

TEST_F(DelayedCallOwner, DroppedSilentlyWhenTheOwnerIsSwitchedOffOrDestroyed) {
    LogCapture log;
    Caller* switched = MakeCaller("Switched");
    Caller* destroyed = MakeCaller("Destroyed");
    int calls = 0;
    const DelayedCallHandle a = InvokeDelayed(switched, 0.5f, [&] { ++calls; });
    const DelayedCallHandle b = InvokeRepeating(destroyed, 0.5f, 0.5f, [&] { ++calls; });
    switched->gameObject()->SetActive(false);
    // The call is dropped at the moment of switching off, before any frame runs. Switching the
    // object on again later must not bring it back.
    EXPECT_FALSE(a.IsPending());
    GameObject::Destroy(destroyed->gameObject());
    Frames(4);
    switched->gameObject()->SetActive(true);
    Frames(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(b.IsPending());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DelayedCallOwner, BadInputAndThrowingCallbacksAreLogged) {
    LogCapture log;
    Caller* caller = MakeCaller("Desk");
    EXPECT_TRUE(InvokeDelayed(caller, 1.0f, nullptr).IsEmpty());
    EXPECT_TRUE(log.Contains("[DelayedCall] InvokeDelayed on 'Desk' was given no callback"));
    EXPECT_TRUE(InvokeRepeating(nullptr, 1.0f, 1.0f, [] {}).IsEmpty());
    EXPECT_TRUE(log.Contains("[DelayedCall] Cannot start a delayed call without an owner"));

    Caller* off = MakeCaller("Off");
    off->gameObject()->SetActive(false);
    EXPECT_TRUE(InvokeDelayed(off, 1.0f, [] {}).IsEmpty());
    EXPECT_TRUE(log.Contains("[DelayedCall] Cannot start a delayed call on 'Off': the object is inactive"));

    int calls = 0;
    // The exception must not escape the frame, and it ends the whole series: three frames run, but
    // the callback is entered once.
    const DelayedCallHandle failing = InvokeRepeating(caller, 0.0f, 0.0f, [&] {
        ++calls;
        throw std::runtime_error("no phone");
    });
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(failing.IsPending());
    EXPECT_TRUE(log.Contains("[DelayedCall] A delayed call on 'Desk' threw and was ended: no phone"));
}

}  // namespace
