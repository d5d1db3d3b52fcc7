#include <gtest/gtest.h>

#include <limits>

#include "platform/app/FramePacer.h"

using namespace engine;

namespace {

TEST(FramePacer, WaitsOutWhatIsLeftOfOneRefresh) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double frameStart, now, refreshHz, wait;
    } cases[] = {
        {10.0, 10.004, 60.0, 1.0 / 60.0 - 0.004},
        {10.0, 10.0, 144.0, 1.0 / 144.0},
        {10.0, 10.004, 0.0, 1.0 / 60.0 - 0.004},  // unknown rate: 60 Hz
        {10.0, 10.004, -30.0, 1.0 / 60.0 - 0.004},
        {10.0, 10.004, nan, 1.0 / 60.0 - 0.004},
        {10.0, 10.004, inf, 1.0 / 60.0 - 0.004},
        {10.0, 10.0 + 1.0 / 60.0, 60.0, 0.0},  // the frame took the whole refresh
        {10.0, 10.5, 60.0, 0.0},                // a long frame waits for nothing
        {10.0, 9.0, 60.0, 1.0 / 60.0},          // a clock that went back never makes it wait longer
        {0.0, 0.010, 30.0, 1.0 / 30.0 - 0.010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameStart << " .. " << c.now << " at " << c.refreshHz << " Hz");
        EXPECT_NEAR(FramePacer::WaitSeconds(c.frameStart, c.now, c.refreshHz), c.wait, 1e-9);
    }
}

TEST(FramePacer, TrustsVsyncOnlyWhilePresentingWaitsForTheDisplay) {
    // Frames of a whole refresh: presenting waits, the loop does not.
    FramePacer pacer(true, 60.0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.AfterFrame(i, i + 1.0 / 60.0), 0.0);
    // Some short frames now and then (a display that changed mode) keep the trust.
    for (int i = 0; i < FramePacer::UNPACED_FRAMES - 1; ++i) EXPECT_EQ(pacer.AfterFrame(0.0, 0.002), 0.0);
    EXPECT_EQ(pacer.AfterFrame(0.0, 1.0 / 60.0), 0.0);
    EXPECT_TRUE(pacer.trustsVsync());
    // Short frames in a row: presenting does not wait, so the loop does, from then on.
    double wait = 0.0;
    for (int i = 0; i < FramePacer::UNPACED_FRAMES; ++i) wait = pacer.AfterFrame(0.0, 0.002);
    EXPECT_FALSE(pacer.trustsVsync());
    EXPECT_NEAR(wait, 1.0 / 60.0 - 0.002, 1e-9);
    EXPECT_NEAR(pacer.AfterFrame(0.0, 1.0 / 60.0), 0.0, 1e-9);

    FramePacer without(false, 120.0);
    EXPECT_NEAR(without.AfterFrame(1.0, 1.001), 1.0 / 120.0 - 0.001, 1e-9);
    without.SetRefreshRate(0.0);
    EXPECT_NEAR(without.AfterFrame(1.0, 1.001), 1.0 / 60.0 - 0.001, 1e-9);
}

}  // namespace
