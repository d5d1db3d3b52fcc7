// Frames on the processor redrawn only where they changed: a still frame redraws nothing, a moving
// sprite only around itself, one switched off leaves the background behind, and a new screen size
// draws the whole frame; every frame matches the whole frame drawn aside.

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenFrame.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f};
constexpr Color BLUE{0.0f, 0.0f, 1.0f};

class ScreenFrameTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ScreenFrame::SetChecking(true);
        mismatchesBefore = ScreenFrame::mismatches();
    }
    void TearDown() override {
        EXPECT_EQ(ScreenFrame::mismatches(), mismatchesBefore);
        ScreenFrame::SetChecking(false);
        RenderFixture::TearDown();
    }
    static std::int64_t Redrawn() { return RenderSystem::Get().redrawnPixels(); }
    int mismatchesBefore = 0;
};

// Camera size 1 on 400x200: 100 pixels per unit; white.svg is one unit square.
TEST_F(ScreenFrameTest, OnlyWhatChangedIsDrawnAgain) {
    MakeCamera(1.0f, {}, BLUE);
    MakeSprite("Still", Sprite::Load(DataPath("star.svg")), {-1.0f, 0.0f, 0.0f}, 0);
    SpriteRenderer* moving = MakeSprite("Moving", Sprite::Load(DataPath("white.svg")), {0.5f, 0.0f, 0.0f}, 1);
    moving->color = RED;
    Frame();
    EXPECT_EQ(Redrawn(), 400 * 200) << "the first frame is drawn whole";
    Frame();
    EXPECT_EQ(Redrawn(), 0) << "nothing changed";

    moving->transform()->SetPosition({0.6f, 0.0f, 0.0f});
    Frame();
    // Its old and new squares (100x100 each, 10 pixels apart), on a grid of 16.
    EXPECT_GT(Redrawn(), 0);
    EXPECT_LT(Redrawn(), 400 * 200 / 3);
    EXPECT_TRUE(ColorNear(Pixel(305, 100), 255, 0, 0));
    EXPECT_TRUE(ColorNear(Pixel(205, 100), 0, 0, 255)) << "the background where it was";

    moving->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(305, 100), 0, 0, 255));
    EXPECT_GT(Redrawn(), 0);
}

TEST_F(ScreenFrameTest, ANewScreenSizeDrawsTheWholeFrame) {
    MakeCamera(1.0f, {}, BLUE);
    MakeSprite("Still", Sprite::Load(DataPath("white.svg")));
    Frame();
    Frame();
    EXPECT_EQ(Redrawn(), 0);
    ASSERT_TRUE(backend->Resize(300, 200));
    Frame();
    EXPECT_EQ(Redrawn(), 300 * 200);
    EXPECT_TRUE(ColorNear(Pixel(150, 100), 255, 255, 255));
}

}  // namespace
