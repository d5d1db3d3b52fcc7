// The game's real screens drawn on the processor, redrawn only where they changed: every frame is
// checked against the whole frame drawn aside, at rest and while touches move things about.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenFrame.h"
#include "platform/render/Screen.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

class RedrawSceneTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        // The drawing backend is created before the base fixture sets up its scenes and is
        // released after they are torn down, so it is there for as long as they are.
        backend = engine::HeadlessBackend::Create(WIDTH, HEIGHT);
        ASSERT_TRUE(backend);
        ScreenSceneFixture::SetUp();
        engine::ScreenFrame::SetChecking(true);
        // The counter is static and keeps running across tests, so its value at the start is
        // stored and mismatches() gives the difference.
        mismatchesBefore = engine::ScreenFrame::mismatches();
    }
    void TearDown() override {
        // Checking is a static switch; left on, it would go on in later tests of the same process.
        engine::ScreenFrame::SetChecking(false);
        ScreenSceneFixture::TearDown();
        backend.reset();
        engine::Screen::ResetToDefault();
    }
    static void Run(int n) { Frames(n); }
    static void Tap(engine::Vector2 at) {
        engine::Input::InjectPointerDown(at);
        // Frames run between press and release, so the press is seen as a state of its own before
        // it ends.
        Frames(2);
        engine::Input::InjectPointerUp(at);
    }
    static void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectPointerDown(from);
        // Moves in tenths of the way with a frame before each move. From y 500 to 200 that is 30
        // per step: 470, 440 and so on down to 200. A single jump would show far fewer partly
        // changed frames.
        for (int i = 1; i <= 10; ++i) {
            Frames(1);
            engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
        }
        engine::Input::InjectPointerUp(to);
    }
    int mismatches() const { return engine::ScreenFrame::mismatches() - mismatchesBefore; }

    std::unique_ptr<engine::HeadlessBackend> backend;
    int mismatchesBefore = 0;
};

TEST_F(RedrawSceneTest, TheHomeScreenRedrawnInPartsIsTheWholeFrame) {
    LoadHome();
    Run(120);
    Tap({640.0f, 360.0f});  // the officer
    // The reaction to a tap is drawn over the following frames, so the test keeps running to have
    // them compared too.
    Run(60);
    EXPECT_EQ(mismatches(), 0);
}

TEST_F(RedrawSceneTest, TheStationRedrawnInPartsIsTheWholeFrameAtRestAndWhileTouched) {
    Load(kelvaro::SceneNames::PERSISTENT_UI);
    Load("Station");
    Run(240);
    Drag({640.0f, 500.0f}, {640.0f, 200.0f});
    Run(90);
    Tap({400.0f, 400.0f});  // into a room: the camera zooms
    Run(120);
    Tap({1230.0f, 50.0f});
    Run(60);
    // One number covers the whole run, resting frames and touched ones alike.
    EXPECT_EQ(mismatches(), 0);
}

}  // namespace
