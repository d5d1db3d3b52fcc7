/*
 * Drives small scripts through the script driver and checks how each one ends and what it logs.
 * Loading refuses unknown commands; bad arguments and unmet expectations come to light only while
 * the script runs. A script advances by Tick, which is given the time passed, and the world runs
 * its own frame after each tick. The world is reset around each test.
 */
#include <gtest/gtest.h>

#include "platform/app/ScriptDriver.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"

using engine::ScriptDriver;

namespace {

class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }

    // Runs the script against the world until it ends or `frames` pass.
    static ScriptDriver::Status Run(ScriptDriver& driver, int frames) {
        // Ticks before the world's frame, so a command acts on the frame that follows it. If the
        // frames run out first, the status returned is still Running, which no case expects.
        for (int i = 0; i < frames && driver.status() == ScriptDriver::Status::Running; ++i) {
            driver.Tick(1.0f / 60.0f);
            engine::World::Get().RunFrame(1.0f / 60.0f);
        }
        return driver.status();
    }
};

TEST_F(ScriptDriverTest, UnknownCommandsAreRefusedWithTheirLine) {
    engine::LogCapture log;
    ScriptDriver driver;
    // The bad command is found at load, before any tick, although a good line precedes it. Lines
    // count from 1 and the indent is left out of the message.
    EXPECT_FALSE(driver.LoadText("wait 1\n  jump 3\n", "bad.txt"));
    EXPECT_EQ(driver.status(), ScriptDriver::Status::Failed);
    EXPECT_TRUE(log.Contains("bad.txt:2: unknown command 'jump'"));
}

TEST_F(ScriptDriverTest, WaitsAndExpectationsPassOrFailAsTheLogSays) {
    struct Case {
        const char* script;
        ScriptDriver::Status expected;
        const char* reason;
    };
    // Swipe takes two points and then a time that may be left out, which is why one row has four
    // numbers and the other five.
    const Case cases[] = {
        {"wait 0.2\nquit\n", ScriptDriver::Status::Finished, ""},
        {"# only a comment\n", ScriptDriver::Status::Finished, ""},
        {"\v\n \f \nquit\n", ScriptDriver::Status::Finished, ""},
        {"wait-log [Probe] ready 1\n", ScriptDriver::Status::Finished, ""},
        {"wait-log [Probe] never 0.5\n", ScriptDriver::Status::Failed, "no such log line in time"},
        {"expect-log [Nobody] said this\n", ScriptDriver::Status::Failed, "no log line holds this text"},
        {"wait-scene Nowhere 0.3\n", ScriptDriver::Status::Failed, "the scene did not load in time"},
        {"tap Nowhere/Thing\n", ScriptDriver::Status::Failed, "no such object"},
        {"key front\n", ScriptDriver::Status::Failed, "only 'key back' is known"},
        {"wait soon\n", ScriptDriver::Status::Failed, "needs SECONDS"},
        // Not finite: the wait would never end, the points lie nowhere.
        {"wait nan\n", ScriptDriver::Status::Failed, "case.txt:1: wait nan — needs SECONDS (a finite number)"},
        {"wait -inf\n", ScriptDriver::Status::Failed, "needs SECONDS (a finite number)"},
        {"wait-scene Nowhere NaN\n", ScriptDriver::Status::Failed, "the timeout is not a finite number"},
        {"tap-at 10 infinity\n", ScriptDriver::Status::Failed, "needs X Y (finite numbers)"},
        {"swipe nan 1 2 3\n", ScriptDriver::Status::Failed, "the points and the time must be finite numbers"},
        {"swipe 0 1 2 3 inf\n", ScriptDriver::Status::Failed, "the points and the time must be finite numbers"},
    };
    for (const Case& c : cases) {
        // A new capture for each script, so a reason logged by an earlier one cannot satisfy this
        // one.
        engine::LogCapture log;
        ScriptDriver driver;
        ASSERT_TRUE(driver.LoadText(c.script, "case.txt")) << c.script;
        // The first tick comes before the probe line is logged, so wait-log has to notice a line
        // that arrives while it is waiting.
        driver.Tick(1.0f / 60.0f);
        engine::Log::Info("[Probe] ready");
        // 200 frames are about 3.3 s, longer than the longest timeout in the table, which is 1 s.
        EXPECT_EQ(Run(driver, 200), c.expected) << c.script;
        if (*c.reason) {
            EXPECT_TRUE(log.Contains(c.reason)) << c.script;
        }
    }
}

TEST_F(ScriptDriverTest, WaitCountsGameTime) {
    ScriptDriver driver;
    ASSERT_TRUE(driver.LoadText("wait 0.5\n", "wait.txt"));
    // Counts only the ticks that leave the script running: four of 0.1 s make 0.4 s, and the fifth
    // ends the loop before it is counted.
    int frames = 0;
    while (driver.Tick(0.1f) == ScriptDriver::Status::Running && frames < 100) ++frames;
    EXPECT_EQ(frames, 4);  // the fifth frame's time reaches half a second
}

}  // namespace
