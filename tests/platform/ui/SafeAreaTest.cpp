// Safe-area insets: the canvas knows them, a SafeArea element is cut by them, a FitInside panel
// shrinks and moves to keep out of them, and the --safe-area option reaches them.
#include "UITestSupport.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/scene/Resources.h"
#include "platform/app/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/ui/FitInside.h"
#include "platform/ui/SafeArea.h"

using namespace engine;

namespace {

// Two pixels per canvas unit: the 960x540 screen is a 480x270 canvas.
class SafeAreaTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {480.0f, 270.0f};
    }
    // The simulated insets are set through a static call and belong to no canvas, so they would
    // carry over into the next test unless lifted here.
    void TearDown() override {
        SafeArea::Simulate(std::nullopt);
        UIFixture::TearDown();
    }
    // Lays the element out at once, so a test can change a setting and read the result without
    // running a frame.
    static Rect PixelRect(RectTransform* rt) {
        rt->ForceLayout();
        return rt->pixelRect();
    }
    Canvas* canvas = nullptr;
};

TEST_F(SafeAreaTest, InsetsCutASafeAreaElementFromItsParentInCanvasUnits) {
    // The odd anchors and small size are there to be overridden: with SafeArea added, the element
    // takes its rectangle from the parent and the insets alone.
    RectTransform* safe = MakeElement("Safe", canvas->transform(), {0.3f, 0.3f}, {10.0f, 10.0f});
    safe->gameObject()->AddComponent<SafeArea>();
    EXPECT_TRUE(ui_test::Near(PixelRect(safe), {0.0f, 0.0f, 960.0f, 540.0f})) << "no insets: the whole parent";

    // A notch on the left, rounded corners below (window points are pixels here).
    SafeArea::Simulate(ScreenInsets{80.0f, 20.0f, 40.0f, 60.0f});
    // The insets read left, top, right, bottom: the width is 960 - 80 - 40 = 840 and the height
    // 540 - 20 - 60 = 460.
    EXPECT_TRUE(ui_test::Near(PixelRect(safe), {80.0f, 20.0f, 840.0f, 460.0f}));
    const ScreenInsets units = canvas->safeAreaInsets();
    EXPECT_FLOAT_EQ(units.left, 40.0f);
    EXPECT_FLOAT_EQ(units.bottom, 30.0f);
    // In canvas units and with y upwards, so the second value is the bottom inset of 30, not the
    // top one of 10 units.
    EXPECT_TRUE(ui_test::Near(canvas->safeRect(), {40.0f, 30.0f, 420.0f, 230.0f}));

    // Children anchored in it follow it.
    RectTransform* corner = MakeElement("Close", safe->transform(), {1.0f, 1.0f}, {50.0f, 50.0f});
    EXPECT_TRUE(ui_test::Near(PixelRect(corner), {820.0f, 20.0f, 100.0f, 100.0f}));

    // A third of 960 is 320, which leaves 640 pixels however large the inset asked for.
    SafeArea::Simulate(ScreenInsets{2000.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ui_test::Near(PixelRect(safe), {320.0f, 0.0f, 640.0f, 540.0f})) << "an inset is held to a third";
    LogCapture log;
    // Insets with a negative value are refused as a whole, and the earlier ones do not stay in
    // force: the element fills its parent again.
    SafeArea::Simulate(ScreenInsets{-5.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(log.Contains("are not all 0 or more"));
    EXPECT_TRUE(ui_test::Near(PixelRect(safe), {0.0f, 0.0f, 960.0f, 540.0f}));
}

TEST_F(SafeAreaTest, AFittedPanelShrinksEvenlyAndMovesOutOfTheInsets) {
    // 600x200 units authored for a wide screen, in a 480x270 canvas, 10 units from the edges.
    RectTransform* panel = MakeElement("Panel", canvas->transform(), {0.5f, 0.5f}, {600.0f, 200.0f});
    panel->SetPivot({0.5f, 0.5f});
    auto* fit = panel->gameObject()->AddComponent<FitInside>();
    fit->margin = 10.0f;
    // The margins leave 460x250 units. The tighter ratio, 460 / 600, scales both sides, giving
    // 460x153.33 units, or 920x306.67 pixels.
    EXPECT_TRUE(ui_test::Near(PixelRect(panel), {20.0f, 116.67f, 920.0f, 306.67f}, 1.0f)) << "scale 460 / 600";

    fit->keepInSafeArea = true;
    // 200 pixels are 100 units, so 480 - 100 - 20 = 360 units remain: the scale drops to 0.6 and
    // the panel, 720 pixels wide, spans 220 to 940.
    SafeArea::Simulate(ScreenInsets{200.0f, 0.0f, 0.0f, 0.0f});
    const Rect moved = PixelRect(panel);
    EXPECT_NEAR(moved.xMin(), 220.0f, 1.0f) << "out of the notch and its margin";
    EXPECT_NEAR(moved.xMax(), 940.0f, 1.0f);
    EXPECT_NEAR(moved.height / moved.width, 200.0f / 600.0f, 0.01f) << "in proportion";

    // Small enough already: left as it is.
    panel->SetSizeDelta({100.0f, 50.0f});
    // The panel is not enlarged to fill the free space, nor moved, since 380 to 580 already lies
    // within 220 to 940.
    EXPECT_TRUE(ui_test::Near(PixelRect(panel), {380.0f, 220.0f, 200.0f, 100.0f}));
    fit->SetEnabled(false);
    panel->SetSizeDelta({600.0f, 200.0f});
    EXPECT_TRUE(ui_test::Near(PixelRect(panel), {-120.0f, 70.0f, 1200.0f, 400.0f})) << "without it, the panel spills over";
}

TEST(SafeAreaOption, ReadsFourInsetsInWindowPointsAndRefusesAnythingElse) {
    const CommandLine good = CommandLine::Parse({"--safe-area", "132,0,132,63"});
    ASSERT_TRUE(good.safeArea.has_value());
    EXPECT_EQ(*good.safeArea, (std::array<float, 4>{132.0f, 0.0f, 132.0f, 63.0f}));
    EXPECT_TRUE(good.errors.empty());
    // Too few, too many, not numbers, below 0 and a gap between commas: each gives one error for
    // the whole option, even when several of its fields are bad.
    for (const char* bad : {"1,2,3", "1,2,3,4,5", "a,b,c,d", "-1,0,0,0", "1,,3,4", ""}) {
        const CommandLine cl = CommandLine::Parse({"--safe-area", bad});
        EXPECT_FALSE(cl.safeArea.has_value()) << bad;
        ASSERT_EQ(cl.errors.size(), 1u) << bad;
        EXPECT_NE(cl.errors[0].find("--safe-area needs"), std::string::npos) << cl.errors[0];
    }
}

TEST(SafeAreaOption, ReachesTheCanvasOfTheRunningGame) {
    const std::string store = (std::filesystem::temp_directory_path() / "kelvaro-safe-area-test").string();
    World::Get().Reset();
    {
        Resources::AddSceneFolder("viewer-scenes");
        Application app(CommandLine::Parse({"--headless", "--size", "960x540", "--safe-area", "30,0,60,20", "--data-dir",
                                            store, "--scene", "Demo"}),
                        AppInfo{});
        ASSERT_TRUE(app.Start());
        // The probe canvas is added after the start, so it has to pick up insets that were given
        // before it existed. One frame runs before they are read.
        auto* g = GameObject::Create("Probe");
        auto* canvas = g->AddComponent<Canvas>();
        ASSERT_TRUE(app.RunOneFrame());
        const ScreenInsets in = canvas->safeAreaInsets();
        EXPECT_FLOAT_EQ(in.left, 30.0f);
        EXPECT_FLOAT_EQ(in.right, 60.0f);
        EXPECT_FLOAT_EQ(in.bottom, 20.0f);
        app.Shutdown();
    }
    // What the run set up outside the application object is undone here, after the block has
    // destroyed the application and before its data folder is deleted.
    Resources::ClearSceneFolders();
    SafeArea::Simulate(std::nullopt);
    Screen::ResetToDefault();
    std::filesystem::remove_all(store);
}

}  // namespace
