/*
 * Checks how a Sequence places tweens, pauses and callbacks on one timeline and plays them as a
 * unit. The tests build a sequence over local floats, step the clock with Run or RunUntil, and
 * compare values at chosen times. They cover placement, rounding, both loop modes, nesting,
 * pausing, killing, early completion and refused items. Sequences made later in a test begin at
 * the clock's current time, so the expected times are offsets from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::TweenFixture;
using tween_test::TweenOf;

namespace {

using TweenSequence = TweenFixture;

TEST_F(TweenSequence, ItemsLandAtTheirTimes) {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::vector<float> calls;
    int completed = 0;
    Sequence s = Sequence::Create()
                     .Then(TweenOf(x, 1.0f, 1.0f))            // 0 to 1
                     .Alongside(TweenOf(y, 1.0f, 0.5f))       // 0 to 0.5
                     .Then(TweenOf(x, 3.0f, 1.0f))            // 1 to 2, from where the first left x
                     .At(0.25f, TweenOf(z, 1.0f, 0.5f))       // 0.25 to 0.75
                     .Wait(0.5f)                              // to 2.5
                     .ThenCall([&] { calls.push_back(Time::time()); })
                     .CallAt(0.5f, [&] { calls.push_back(Time::time()); })
                     .WhenComplete([&] { ++completed; });
    // The tweens end at 2 and the pause adds 0.5. Items placed with At or CallAt lie inside that
    // span and do not lengthen it.
    EXPECT_FLOAT_EQ(s.TotalDuration(), 2.5f);

    RunUntil(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // z began at 0.25 and takes 0.5 s, so it is halfway at 0.5.
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f}));
    RunUntil(1.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    RunUntil(2.375f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    // The tweens are over at 2, but the closing pause still counts, so completion waits for 2.5.
    EXPECT_EQ(completed, 0);
    RunUntil(3.0f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f, 2.5f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, ItemsAtTimesThatDoNotAddUpExactlyStillComplete) {
    float x = 0.0f;
    float y = 0.0f;
    int completions = 0;
    // In floats, (0.3 + 0.2) - 0.3 < 0.2, and (0.1 + 0.3 * 3) - 0.1 < 0.3 * 3.
    Sequence::Create().At(0.3f, TweenOf(x, 1.0f, 0.2f).WhenComplete([&] { ++completions; }));
    Sequence::Create().Then(TweenOf(y, 1.0f, 0.3f).WithLoops(3).WithDelay(0.1f).WhenComplete([&] { ++completions; }));
    Run(1.5f, 1.0f / 60.0f);
    EXPECT_EQ(completions, 2);
    // Compared exactly, although frames of 1/60 s do not land on the end times: completing must
    // write the end value itself, not one computed from a rounded fraction.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(TweenSequence, RestartLoopsStartOverFromTheFirstStartValues) {
    // Two relative steps of +1: each loop runs 0 → 1 → 2 again rather than adding up.
    float x = 0.0f;
    Sequence::Create().Then(TweenOf(x, 1.0f, 0.5f).AsRelative()).Then(TweenOf(x, 1.0f, 0.5f).AsRelative()).WithLoops(2);
    RunUntil(0.875f);
    // The second step starts at 0.5 from 1, and 0.375 of its 0.5 s have passed: 1 + 0.75 = 1.75.
    // At 1.25 the second loop is halfway through its first step, so x is 0.5 and not 2.5.
    EXPECT_FLOAT_EQ(x, 1.75f);
    RunUntil(1.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunUntil(2.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);

    // A bob: move to -2, hold 1.5 s, start over from 2, without end.
    float y = 2.0f;
    // Created at 2.5 with loops of 2 s: it moves until 3, holds until 4.5 and starts over. At 4.75
    // it is halfway through the move, where InOutQuad also gives one half, the middle between 2
    // and -2.
    Sequence::Create()
        .Then(TweenOf(y, -2.0f, 0.5f).WithEase(Ease::InOutQuad))
        .Wait(1.5f)
        .WithLoops(ENDLESS_LOOPS, LoopMode::Restart);
    RunUntil(4.0f);
    EXPECT_FLOAT_EQ(y, -2.0f);
    RunUntil(4.75f);  // a quarter of a second into the loop that began at 4.5
    EXPECT_FLOAT_EQ(y, 0.0f);

    // A loop that begins with a pause shows the start values during it, not last loop's end.
    float w = 0.0f;
    Sequence::Create().Wait(0.5f).Then(TweenOf(w, 1.0f, 0.5f)).WithLoops(2);
    RunUntil(5.625f);
    // Created at 4.75, so the pause ends at 5.25 and 0.375 of the 0.5 s tween have passed. The
    // second loop begins at 5.75, which puts 6.0 inside its pause.
    EXPECT_FLOAT_EQ(w, 0.75f);
    RunUntil(6.0f);
    EXPECT_FLOAT_EQ(w, 0.0f);
}

TEST_F(TweenSequence, YoyoPlaysBackwardsThroughNestedSequences) {
    float x = 0.0f;
    float y = 0.0f;
    int passes = 0;
    Sequence inner = Sequence::Create().Then(TweenOf(x, 1.0f, 1.0f)).Then(TweenOf(x, 2.0f, 1.0f));
    Sequence outer = Sequence::Create()
                         .Then(TweenOf(y, 1.0f, 1.0f))
                         .Then(inner)
                         .CallAt(0.5f, [&] { ++passes; })
                         .WithLoops(2, LoopMode::Yoyo);
    // One pass lasts 3 s: 1 for y and 2 for the nested sequence. The Yoyo loop doubles it.
    EXPECT_FLOAT_EQ(outer.TotalDuration(), 6.0f);
    struct Sample {
        float time;
        float x;
        float y;
        int passes;
    };
    // Frames of 0.375 s cross item boundaries inside a frame, both ways.
    const std::vector<Sample> samples = {
        {0.375f, 0.0f, 0.375f, 0}, {2.625f, 1.625f, 1.0f, 1}, {4.125f, 0.875f, 1.0f, 1},
        {5.625f, 0.0f, 0.375f, 2}, {6.375f, 0.0f, 0.0f, 2},
    };
    for (const Sample& s : samples) {
        RunUntil(s.time, 0.375f);
        EXPECT_FLOAT_EQ(x, s.x) << "at " << s.time;
        EXPECT_FLOAT_EQ(y, s.y) << "at " << s.time;
        EXPECT_EQ(passes, s.passes) << "at " << s.time;
    }
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequence, ItemsFollowTheSequenceAndDieWithIt) {
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> calls;
    Tween a = TweenOf(x, 1.0f, 1.0f).WhenKilled([&] { calls.push_back("a killed"); });
    Tween b = TweenOf(y, 1.0f, 1.0f).WhenKilled([&] { calls.push_back("b killed"); });
    Sequence s = Sequence::Create().Then(a).Then(b).WhenKilled([&] { calls.push_back("sequence killed"); });
    Run(0.5f);

    LogCapture log;
    a.Kill();
    a.Pause();
    // Once inside a sequence, an item cannot be controlled on its own; each attempt is logged and
    // changes nothing.
    EXPECT_EQ(log.Count("ignored: the tween is inside a sequence"), 2u);
    EXPECT_TRUE(a.IsPlaying());
    s.Pause();
    EXPECT_FALSE(a.IsPlaying()) << "an item plays while its sequence does";
    s.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 0.75f);

    s.Kill();
    // The items go first, in their order, and the sequence last. b gets its callback although its
    // turn never came.
    EXPECT_EQ(calls, (std::vector<std::string>{"a killed", "b killed", "sequence killed"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenSequence, CompletingPlaysThroughTheRestAtOnce) {
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> calls;
    Sequence s = Sequence::Create()
                     .Then(TweenOf(x, 1.0f, 1.0f))
                     .ThenCall([&] { calls.push_back("between"); })
                     .Then(TweenOf(y, 1.0f, 1.0f).WhenComplete([&] { calls.push_back("y done"); }))
                     .WhenComplete([&] { calls.push_back("complete"); })
                     .WhenKilled([&] { calls.push_back("kill"); });
    Run(0.25f);
    s.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    // The remaining timeline is played in order, so the callback between the tweens fires before y
    // finishes. The sequence's own completion follows the items, and the kill comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"between", "y done", "complete", "kill"}));
}

TEST_F(TweenSequence, WhatCannotGoInIsRefusedWithAWarning) {
    LogCapture log;
    float x = 0.0f;
    Tween started = TweenOf(x, 1.0f, 1.0f);
    // One frame is enough to start the tween, which makes it unfit for a sequence.
    Run(0.125f);
    Tween endless = TweenOf(x, 1.0f, 1.0f).WithLoops(ENDLESS_LOOPS);
    Sequence s = Sequence::Create().Then(started).Then(endless).Then(endless).Wait(-1.0f).At(NAN, TweenOf(x, 0.0f, 0.5f));
    EXPECT_TRUE(log.Contains("[Sequence] Then ignored: the tween has already started"));
    EXPECT_TRUE(log.Contains("a tween with endless loops plays once"));
    EXPECT_TRUE(log.Contains("[Sequence] Then ignored: the tween has already started or belongs to a sequence"));
    EXPECT_TRUE(log.Contains("Wait -1 is not a finite number of seconds"));
    EXPECT_TRUE(log.Contains("At time NaN is not a finite number of seconds"));
    // Only the endless tween, taken in once as a single 1 s pass, adds length. Its second Then is
    // refused because it already belongs to s, and the item given a NaN time does not lengthen the
    // sequence.
    EXPECT_FLOAT_EQ(s.TotalDuration(), 1.0f) << "the endless tween counts once; the pause as zero";

    // This starts the sequence itself; from then on its contents are fixed and the duration stays
    // at 1.
    Run(0.125f);
    log.Clear();
    s.Then(TweenOf(x, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("[Sequence] Then ignored: the sequence has already started"));
    EXPECT_FLOAT_EQ(s.TotalDuration(), 1.0f);
}

}  // namespace
