/*
 * Checks the arithmetic of tweens and their controls: easing curves, the choice of start and end
 * values, pausing, seeking, restarting and completing, and the phase of loops. Many tests move one
 * float linearly from 0 to 10, so expected values can be worked out by hand: 0.25 s of a 1 s tween
 * gives 2.5. Table tests that run tweens reset the world for each row, because a tween left over
 * from one row would go on stepping in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::TweenFixture;
using tween_test::TweenOf;

namespace {

// NaN differs even from itself and fails a test such as x < 0, so range checks alone do not catch
// it.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

TEST(TweenEase, CurvesHitTheirKnownPointsAndNamesRoundTrip) {
    struct Case {
        Ease ease;
        const char* name;
        float quarter;
        float half;
    };
    // OutQuad, for example, is 1 - 0.75 * 0.75 = 0.4375 at a quarter. InBack dips below 0 and
    // OutBack rises above 1, so results outside 0 to 1 are right for them.
    const std::vector<Case> cases = {
        {Ease::Linear, "Linear", 0.25f, 0.5f},
        {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
        {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
        {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
        {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
        {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
        {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
        {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    };
    // Fails as soon as an Ease is added without a row here.
    ASSERT_EQ(EnumEntries<Ease>().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ApplyEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
        // Symmetric curves mirror around the middle; the table's quarter fixes the first half.
        EXPECT_NEAR(ApplyEase(c.ease, 2.0f), 1.0f, 1e-6f) << "time past the end is clamped";
        EXPECT_EQ(EnumName(c.ease), c.name);
        EXPECT_EQ(EnumFromName<Ease>(c.name), c.ease);
    }
    // By the mirror rule, the value at three quarters is 1 minus the one at a quarter: 1 - 0.125 =
    // 0.875 and 1 - 0.0625 = 0.9375.
    EXPECT_NEAR(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
    EXPECT_NEAR(ApplyEase(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
}

using TweenValue = TweenFixture;

TEST_F(TweenValue, WithoutAnEaseTheDefaultIsUsed) {
    float v = 0.0f;
    // Built with TweenFloat itself because tweens from TweenOf run linearly in these tests;
    // OutQuad gives 0.75 at half time where a linear one gives 0.5.
    TweenFloat(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, ApplyEase(DEFAULT_EASE, 0.5f));
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST_F(TweenValue, EveryValueTypeMovesFromItsCurrentValueToTheEnd) {
    Vector2 v2{1.0f, 1.0f};
    Vector3 v3{0.0f, 2.0f, 4.0f};
    Color c{0.0f, 0.0f, 0.0f, 1.0f};
    TweenVector2(nullptr, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, {3.0f, -1.0f}, 1.0f).WithEase(Ease::Linear);
    TweenVector3(nullptr, [&] { return v3; }, [&](Vector3 v) { v3 = v; }, {2.0f, 2.0f, 0.0f}, 1.0f)
        .WithEase(Ease::Linear);
    TweenColor(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f)
        .WithEase(Ease::Linear);
    Run(0.5f);
    // Half way, component by component: x from 1 to 3 is 2, and alpha from 1 to 0 is 0.5. These
    // fractions are exact in binary, so no tolerance is needed.
    EXPECT_EQ(v2, (Vector2{2.0f, 0.0f}));
    EXPECT_EQ(v3, (Vector3{1.0f, 2.0f, 2.0f}));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0.0f, 0.5f}));
    Run(0.5f);
    EXPECT_EQ(v2, (Vector2{3.0f, -1.0f}));
    EXPECT_EQ(c, (Color{1.0f, 0.5f, 0.0f, 0.0f}));
}

TEST_F(TweenValue, RelativeAndFromDecideWhereTheTweenStartsAndEnds) {
    struct Case {
        const char* label;
        bool relative;
        bool from;
        float duringDelay;
        float atHalf;
        float atEnd;
    };
    // Every case starts at 2 with the value 4, after a delay of 0.5 s, over 1 s.
    const std::vector<Case> cases = {
        {"to", false, false, 2.0f, 3.0f, 4.0f},
        {"relative", true, false, 2.0f, 4.0f, 6.0f},
        {"from: shows the given value at once, through the delay", false, true, 4.0f, 3.0f, 2.0f},
        {"relative from", true, true, 6.0f, 4.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Get().Reset();
        // RunUntil counts on this clock, so each row has to begin at zero.
        elapsed = 0.0f;
        float v = 2.0f;
        // Relative adds the given value to the current one, 2 + 4 = 6; from swaps the two ends, so
        // the tween runs back to 2. After the delay, half time falls at 1 s and the end at 1.5 s.
        TweenOf(v, 4.0f, 1.0f).WithDelay(0.5f).AsRelative(c.relative).AsFrom(c.from);
        Run(0.125f);
        EXPECT_FLOAT_EQ(v, c.duringDelay);
        RunUntil(1.0f);
        EXPECT_FLOAT_EQ(v, c.atHalf);
        RunUntil(2.0f);
        EXPECT_FLOAT_EQ(v, c.atEnd);
    }
}

TEST_F(TweenValue, StartValueIsReadWhenTheDelayEnds) {
    float v = 0.0f;
    TweenOf(v, 10.0f, 1.0f).WithDelay(1.0f);
    Run(0.5f);
    v = 4.0f;  // something else moves it while the tween waits
    Run(1.0f);
    // Half of the way from 4 to 10. A start read at creation would give 5 instead.
    EXPECT_FLOAT_EQ(v, 7.0f);
}

TEST_F(TweenValue, NothingNonFiniteReachesTheTarget) {
    struct Case {
        float duration;
        float delay;
        bool warns;
    };
    // A duration or delay that is refused counts as 0 and logs a warning; a plain 0 is accepted
    // silently.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, false}, {NOT_A_NUMBER, 0.0f, true}, {-1.0f, 0.0f, true},
        {INFINITE, 0.0f, true}, {0.0f, NOT_A_NUMBER, true}, {0.0f, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "duration " << c.duration << ", delay " << c.delay);
        World::Get().Reset();
        // A new capture for each row, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        float v = 1.0f;
        int completed = 0;
        Tween t = TweenOf(v, 10.0f, c.duration).WithDelay(c.delay).WhenComplete([&] { ++completed; });
        EXPECT_EQ(t.TotalDuration(), 0.0f);
        Run(0.125f);
        EXPECT_EQ(v, 10.0f) << "a zero-length tween ends on its first update";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(log.Contains("is not a finite number of seconds"), c.warns);
    }

    LogCapture log;
    float v = 1.0f;
    // A bad end value is not replaced by 0 as a bad time is: the target simply keeps its value.
    TweenOf(v, NOT_A_NUMBER, 1.0f);
    Run(0.5f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(log.Contains("not a finite number"));
}

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillingNeverCompletesAndCompletingRunsBothCallbacks) {
    struct Case {
        const char* label;
        std::function<void(Tween)> action;
        std::vector<std::string> calls;
        float value;
    };
    const std::vector<Case> cases = {
        {"Kill", [](Tween t) { t.Kill(); }, {"kill"}, 5.0f},
        {"Kill completing", [](Tween t) { t.Kill(true); }, {"complete", "kill"}, 10.0f},
        {"Complete", [](Tween t) { t.Complete(); }, {"complete", "kill"}, 10.0f},
        {"natural end", [](Tween) {}, {"complete", "kill"}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Get().Reset();
        float v = 0.0f;
        std::vector<std::string> calls;
        Tween t = TweenOf(v, 10.0f, 1.0f)
                      .WhenComplete([&] { calls.push_back("complete"); })
                      .WhenKilled([&] { calls.push_back("kill"); });
        Run(0.5f);
        c.action(t);
        // Long enough for the untouched tween to reach its end, and for the killed one to show
        // that it stays at 5.
        Run(1.0f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FLOAT_EQ(v, c.value);
        EXPECT_FALSE(t.IsActive());
        t.Kill();  // a finished tween's handle does nothing
        t.Complete();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(TweenControl, PauseHoldsTheValueAndPlayGoesOn) {
    float v = 0.0f;
    Tween t = TweenOf(v, 10.0f, 1.0f);
    Run(0.25f);
    t.Pause();
    Run(1.0f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    // The paused second is not made up for: 0.25 s before it plus 0.25 s after gives 5.
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenControl, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    float v = 0.0f;
    int completed = 0;
    Tween t = TweenOf(v, 10.0f, 1.0f).WithDelay(0.5f).WhenComplete([&] { ++completed; });
    Run(1.0f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    t.Restart();
    // The value goes back at once, although the delay then runs again: 0.75 s after the restart is
    // 0.25 s of motion, hence 2.5.
    EXPECT_FLOAT_EQ(v, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_EQ(completed, 0);
    Run(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, KeptTweenWaitsAtItsEndForRestartOrKill) {
    float v = 0.0f;
    int completed = 0;
    int killed = 0;
    Tween t = TweenOf(v, 10.0f, 1.0f)
                  .KeepAfterCompletion()
                  .WhenComplete([&] { ++completed; })
                  .WhenKilled([&] { ++killed; });
    // Half a second past the end shows that a waiting tween does not complete again.
    Run(1.5f);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(v, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    t.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, SeekMovesThePlayheadWithoutCallbacks) {
    float v = 0.0f;
    int updates = 0;
    Tween t = TweenOf(v, 10.0f, 1.0f).WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo).WhenUpdated([&] { ++updates; });
    // 1.25 s lies a quarter into the second loop, which runs back from 10 to 0, so the value is
    // 7.5. The run below goes on from there to 1.5 s.
    t.Seek(1.25f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    EXPECT_EQ(updates, 0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenControl, CompletingEndlessLoopsStopsAtTheEndOfTheCurrentDirection) {
    struct Case {
        float at;
        float expected;
    };
    // Endless loops have no final value, so the running loop decides: at 0.25 s it heads for 10,
    // at 1.25 s back to 0.
    for (const Case& c : {Case{0.25f, 10.0f}, Case{1.25f, 0.0f}}) {
        SCOPED_TRACE(c.at);
        World::Get().Reset();
        float v = 0.0f;
        Tween t = TweenOf(v, 10.0f, 1.0f).WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo);
        Run(c.at);
        t.Complete();
        EXPECT_FLOAT_EQ(v, c.expected);
        EXPECT_FALSE(t.IsActive());
    }
}

using TweenLoops = TweenFixture;

TEST_F(TweenLoops, YoyoGoesThereAndBackAndRestartStartsOver) {
    struct Sample {
        float time;
        float value;
    };
    struct Case {
        LoopMode mode;
        int loops;
        std::vector<Sample> samples;
        float end;
    };
    // An odd number of yoyo loops ends at 10 and an even number back at 0, while a Restart loop
    // begins again at 0 and ends at 10.
    const std::vector<Case> cases = {
        {LoopMode::Yoyo, 3, {{0.25f, 2.5f}, {1.25f, 7.5f}, {1.5f, 5.0f}, {2.25f, 2.5f}, {2.75f, 7.5f}}, 10.0f},
        {LoopMode::Yoyo, 2, {{0.75f, 7.5f}, {1.75f, 2.5f}}, 0.0f},
        {LoopMode::Restart, 2, {{0.5f, 5.0f}, {1.25f, 2.5f}, {1.75f, 7.5f}}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << EnumName(c.mode) << " x" << c.loops);
        World::Get().Reset();
        elapsed = 0.0f;
        float v = 0.0f;
        int completed = 0;
        Tween t = TweenOf(v, 10.0f, 1.0f).WithLoops(c.loops, c.mode).WhenComplete([&] { ++completed; });
        EXPECT_EQ(t.TotalDuration(), static_cast<float>(c.loops));
        for (const Sample& s : c.samples) {
            RunUntil(s.time, 0.25f);
            EXPECT_FLOAT_EQ(v, s.value) << "at " << s.time;
        }
        EXPECT_EQ(completed, 0);
        // Half a second beyond the last loop, to catch a tween that goes on or completes twice.
        RunUntil(static_cast<float>(c.loops) + 0.5f, 0.25f);
        EXPECT_FLOAT_EQ(v, c.end);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenLoops, AHugeFrameKeepsThePhaseOfEndlessLoops) {
    struct Case {
        LoopMode mode;
        int loops;
        float frame;
        float value;
        bool active;
    };
    // The whole loops passed in one frame still count: 1000 is even, so the yoyo is on its way up
    // at 2.5, and 1001 is odd, so it is on its way down at 7.5. For Restart the parity makes no
    // difference. The tween of three loops is long over and holds its end value.
    const std::vector<Case> cases = {
        {LoopMode::Yoyo, ENDLESS_LOOPS, 1000.25f, 2.5f, true},
        {LoopMode::Yoyo, ENDLESS_LOOPS, 1001.25f, 7.5f, true},
        {LoopMode::Restart, ENDLESS_LOOPS, 1001.25f, 2.5f, true},
        {LoopMode::Yoyo, 3, 1000.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        World::Get().Reset();
        float v = 0.0f;
        Tween t = TweenOf(v, 10.0f, 1.0f).WithLoops(c.loops, c.mode);
        World::Get().RunFrame(c.frame);
        EXPECT_NEAR(v, c.value, 1e-3f);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenLoops, ALoopTooShortToCountLastsAMillisecond) {
    struct Case {
        const char* what;
        std::function<Tween(float& v)> make;
    };
    // Left as it is, a loop of 1e-30 s would pass 2.5e29 times in 0.25 s, far more than an integer
    // counter holds. In the sequence it is the sum of a zero-length tween and a tiny wait that
    // gets raised.
    const std::vector<Case> cases = {
        {"endless yoyo", [](float& v) { return TweenOf(v, 10.0f, 1e-30f).WithLoops(ENDLESS_LOOPS, LoopMode::Yoyo); }},
        {"many loops", [](float& v) { return TweenOf(v, 10.0f, 1e-6f).WithLoops(2000000000, LoopMode::Restart); }},
        {"a sequence of a short wait",
         [](float& v) {
             return Tween(Sequence::Create().Then(TweenOf(v, 10.0f, 0.0f)).Wait(1e-30f).WithLoops(ENDLESS_LOOPS));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();
        LogCapture log;
        float v = 0.0f;
        const Tween t = c.make(v);
        EXPECT_FLOAT_EQ(t.LoopDuration(), 0.001f);
        // Frames, seeks and one huge frame: every loop count stays a whole number a counter holds.
        Run(0.25f, 1.0f / 60.0f);
        t.Seek(12345.678f);
        // At a millisecond a loop this is about 1e9 loops, which a signed 32-bit integer still
        // holds.
        World::Get().RunFrame(1.0e6f);
        EXPECT_TRUE(std::isfinite(v));
    }
    LogCapture log;
    float v = 0.0f;
    // The short length is reported for a tween without loops as well.
    TweenOf(v, 1.0f, 1e-30f);
    EXPECT_TRUE(log.Contains("shorter than a millisecond"));
}

}  // namespace
