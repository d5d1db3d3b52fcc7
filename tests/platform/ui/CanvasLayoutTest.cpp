/*
 * Checks how a screen size becomes a canvas scale, and how anchors, pivots, offsets and layout
 * groups then become pixel rectangles. The scaler tests call ScaleFor directly with no canvas; the
 * others build a canvas through the fixture, change something, run Frame() and read pixelRect or
 * the layout stamp. Positions are given in canvas units with y upwards, while pixelRect counts y
 * downwards from the top of the screen, so expected values are units times the scale with y turned
 * over.
 */
#include "UITestSupport.h"

#include <functional>
#include <limits>

#include "platform/base/Log.h"
#include "platform/ui/LayoutGroup.h"

using namespace engine;
using ui_test::Near;

namespace {

// A match of 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: 1024x768
// gives sqrt(0.5333 * 0.7111) = 0.6158, where a plain average would give 0.6222.
struct ScaleCase {
    const char* label;
    int width, height;
    float match;
    float scale;
};

}  // namespace

TEST(CanvasScalerTest, ScalesFromTheReferenceResolutionAtEveryAspect) {
    const ScaleCase cases[] = {
        {"16:9 at the reference", 1920, 1080, 0.5f, 1.0f},
        {"16:9 smaller", 1280, 720, 0.0f, 2.0f / 3.0f},
        {"4:3 by width", 1024, 768, 0.0f, 1024.0f / 1920.0f},
        {"4:3 by height", 1024, 768, 1.0f, 768.0f / 1080.0f},
        {"4:3 blended", 1024, 768, 0.5f, std::sqrt((1024.0f / 1920.0f) * (768.0f / 1080.0f))},
        {"21:9 by width", 2520, 1080, 0.0f, 2520.0f / 1920.0f},
        {"21:9 by height", 2520, 1080, 1.0f, 1.0f},
    };
    // The reference resolution stays at its default, which has to be 1920x1080 for the expected
    // ratios to hold.
    CanvasScaler scaler;
    for (const ScaleCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor({float(c.width), float(c.height)}), c.scale, 1e-4f) << c.label;
    }
    // In this mode the screen size plays no part: the scale is scaleFactor itself.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({640.0f, 480.0f}), 2.0f);
}

TEST(CanvasScalerTest, InvalidSettingsLogOnceAndScaleByOne) {
    LogCapture log;
    CanvasScaler scaler;
    // A reference width of 0 would be a divisor in the width ratio, so the scaler falls back to 1.
    // The second call must do the same without adding a second message.
    scaler.referenceResolution = {0.0f, 1080.0f};
    EXPECT_FLOAT_EQ(scaler.ScaleFor({800.0f, 600.0f}), 1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor({800.0f, 600.0f}), 1.0f);
    EXPECT_EQ(log.Count("referenceResolution must be above 0"), 1u);
}

class CanvasLayoutTest : public ui_test::UIFixture {};

// Corners, edges and stretched panels must stay put on the screen's edges whatever its shape.
TEST_F(CanvasLayoutTest, AnchorsAndPivotsFollowTheScreenThroughResizes) {
    Canvas* canvas = MakeCanvas("Canvas", 0, 1.0f);  // by height: 1080 units tall
    Transform* root = canvas->transform();
    // The pivot has to lie at the anchor point, (1, 1), for the expected rectangle: the element's
    // own top-right corner then sits 20 units in from the screen's.
    RectTransform* corner = MakeElement("TopRight", root, {1.0f, 1.0f}, {200.0f, 100.0f}, {-20.0f, -20.0f});
    RectTransform* panel = MakeElement("Panel", root, {0.5f, 0.5f}, {});
    panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the size is the parent's plus this delta, so -100 leaves a margin of
    // 50 units on each side.
    panel->SetSizeDelta({-100.0f, -100.0f});
    RectTransform* child = MakeElement("Badge", panel->transform(), {0.0f, 0.5f}, {100.0f, 100.0f});
    child->SetPivot({0.5f, 0.5f});

    struct Screen {
        int width, height;
    };
    for (const Screen s : {Screen{960, 540}, Screen{1024, 768}, Screen{2520, 1080}, Screen{1280, 720}}) {
        ASSERT_TRUE(backend->Resize(s.width, s.height));
        Frame();
        const float k = float(s.height) / 1080.0f;
        const float w = float(s.width);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        EXPECT_NEAR(canvas->scaleFactor(), k, 1e-5f);
        // At 1280x720 the scale is 2/3, so the left edge is 1280 - 146.67 = 1133.33 and the top
        // 13.33. The 220 is the 200 of width plus the 20 of offset.
        EXPECT_TRUE(Near(corner->pixelRect(), {w - 220.0f * k, 20.0f * k, 200.0f * k, 100.0f * k}));
        EXPECT_TRUE(Near(panel->pixelRect(), {50.0f * k, 50.0f * k, w - 100.0f * k, float(s.height) - 100.0f * k}));
        // Centred on the panel's left edge, half of it outside the panel.
        EXPECT_TRUE(Near(child->pixelRect(), {0.0f, 490.0f * k, 100.0f * k, 100.0f * k}));
    }
}

TEST_F(CanvasLayoutTest, TransformScaleAndOffsetActAboutThePivot) {
    Canvas* canvas = MakeCanvas("Canvas", 0, 1.0f);  // 960x540 pixels: half a unit per pixel
    RectTransform* e = MakeElement("E", canvas->transform(), {0.5f, 0.5f}, {200.0f, 100.0f});
    e->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    e->transform()->SetLocalPosition({40.0f, 0.0f, 0.0f});
    Frame();
    // The offset of 40 units is 20 pixels and is not shrunk by the element's own scale. That scale
    // halves 100x50 pixels to 50x25 about the centre, giving x 475 and y 257.5.
    EXPECT_TRUE(Near(e->pixelRect(), {480.0f + 20.0f - 25.0f, 270.0f - 12.5f, 50.0f, 25.0f}));
}

TEST_F(CanvasLayoutTest, SizesAndPositionsBeyondAnyScreenAreClampedBeforeTheyAreDrawn) {
    constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    // Each case breaks one setting of an otherwise sound element, so a failure points at that
    // setting.
    struct Case {
        const char* what;
        std::function<void(RectTransform*)> spoil;
    };
    const Case cases[] = {
        {"a size of 2^31", [](RectTransform* e) { e->SetSizeDelta({2147483648.0f, 100.0f}); }},
        {"a size that is no number", [](RectTransform* e) { e->SetSizeDelta({100.0f, NAN_VALUE}); }},
        {"anchors far out", [](RectTransform* e) { e->SetAnchors({0.0f, 0.0f}, {1e30f, 1.0f}); }},
        {"a position far away", [](RectTransform* e) { e->SetAnchoredPosition({-3e38f, 0.0f}); }},
        {"a huge scale", [](RectTransform* e) { e->transform()->SetLocalScale({1e30f, 1.0f, 1.0f}); }},
        {"an infinite offset", [](RectTransform* e) { e->transform()->SetLocalPosition({0.0f, INF, 0.0f}); }},
        {"an infinite rotation", [](RectTransform* e) { e->transform()->SetLocalRotation(INF); }},
    };
    Canvas* canvas = MakeCanvas("Canvas", 0, 1.0f);  // half a pixel per unit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Image* image = MakeImage("E", canvas->transform(), {0.5f, 0.5f}, {200.0f, 100.0f});
        RectTransform* e = image->rectTransform();
        c.spoil(e);
        Frame();
        const Rect r = e->pixelRect();
        // Both checks are needed: the first rules out NaN and infinity, the second holds finite
        // values to 1e8, which still fits a 32-bit integer.
        for (float v : {r.x, r.y, r.width, r.height}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_LE(std::fabs(v), 100000.0f * 1000.0f);
        }
        EXPECT_EQ(log.Count("[RectTransform] \"E\""), 1u) << "said once, however often it is laid out";
        // An unchanged element would keep its layout, so the pivot is moved to force a second one;
        // the bad value is then met again and must not be reported again.
        e->SetPivot({0.25f, 0.25f});
        Frame();
        EXPECT_EQ(log.Count("[RectTransform] \"E\""), 1u);
        // The element goes, and a frame runs, before the next case makes its own "E", so that
        // messages from one are not counted for the other.
        GameObject::Destroy(e->gameObject());
        Frame();
    }
}

TEST_F(CanvasLayoutTest, NothingIsLaidOutAgainUntilSomethingChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* e = MakeElement("E", canvas->transform(), {0.5f, 0.5f}, {200.0f, 100.0f});
    Frame();
    const std::uint64_t stamp = e->layoutStamp();
    Frame();
    Frame();
    EXPECT_EQ(e->layoutStamp(), stamp) << "an unchanged element keeps its layout";

    // Compares only with the very first stamp, so callers also compare the returned stamp with the
    // previous one to show that each change led to a new layout.
    const auto changed = [&](const char* what) {
        Frame();
        EXPECT_NE(e->layoutStamp(), stamp) << what;
        return e->layoutStamp();
    };
    e->SetSizeDelta({300.0f, 100.0f});
    std::uint64_t last = changed("size");
    e->transform()->SetLocalRotation(10.0f);
    EXPECT_NE(changed("its transform"), last);
    last = e->layoutStamp();
    // No element is touched here: the new stamp shows that a change of the screen reaches the
    // elements under the canvas.
    ASSERT_TRUE(backend->Resize(800, 600));
    EXPECT_NE(changed("a resize"), last);
}

TEST_F(CanvasLayoutTest, PlainContainersFillTheirParent) {
    Canvas* canvas = MakeCanvas("Canvas", 0, 1.0f);
    // Created with just a name and a parent; once the frame has run it must have a RectTransform
    // covering the canvas, or the child would not land in the screen's bottom-right corner.
    GameObject* container = GameObject::Create("Container", canvas->transform());
    RectTransform* inner = MakeElement("Inner", container->transform(), {1.0f, 0.0f}, {100.0f, 100.0f});
    Frame();
    ASSERT_NE(container->GetComponent<RectTransform>(), nullptr);
    EXPECT_TRUE(Near(inner->pixelRect(), {910.0f, 490.0f, 50.0f, 50.0f}));
}

TEST_F(CanvasLayoutTest, RowsAndColumnsPlaceTheirChildrenWithPaddingSpacingAndAlignment) {
    Canvas* canvas = MakeCanvas("Canvas", 0, 1.0f);  // half a pixel per unit
    RectTransform* row = MakeElement("Row", canvas->transform(), {0.0f, 1.0f}, {1000.0f, 200.0f});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {20.0f, 0.0f, 0.0f, 0.0f};
    layout->spacing = 10.0f;
    layout->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = MakeElement("A", row->transform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    RectTransform* b = MakeElement("B", row->transform(), {0.3f, 0.9f}, {200.0f, 50.0f});  // anchors are ignored
    RectTransform* hidden = MakeElement("Hidden", row->transform(), {0.0f, 0.0f}, {500.0f, 50.0f});
    // An inactive child takes neither room nor spacing. If it counted, the run would be 310 + 10 +
    // 500 = 820 units and A would start at 100 instead of 355.
    hidden->gameObject()->SetActive(false);

    RectTransform* column = MakeElement("Column", canvas->transform(), {1.0f, 1.0f}, {200.0f, 400.0f});
    auto* columnLayout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    columnLayout->padding = {0.0f, 0.0f, 10.0f, 0.0f};
    columnLayout->childAlignment = TextAnchor::UpperRight;
    RectTransform* c = MakeElement("C", column->transform(), {0.5f, 0.5f}, {100.0f, 60.0f});
    RectTransform* d = MakeElement("D", column->transform(), {0.5f, 0.5f}, {50.0f, 60.0f});
    Frame();

    // Row: content 980 wide from x 20, run of 310 centred: starts at 20 + 335 = 355 units.
    EXPECT_TRUE(Near(a->pixelRect(), {355.0f / 2, 50.0f / 2, 50.0f, 50.0f}));
    // B starts 100 + 10 units after A. Each child is centred across the row by its own height:
    // (200 - 50) / 2 = 75 here, 50 for A.
    EXPECT_TRUE(Near(b->pixelRect(), {465.0f / 2, 75.0f / 2, 100.0f, 25.0f}));
    // Column: from the top less 10, right-aligned, stacked downwards.
    EXPECT_TRUE(Near(c->pixelRect(), {960.0f - 50.0f, 5.0f, 50.0f, 30.0f}));
    // D follows C directly, as no spacing is set: 5 + 30 = 35 pixels. Its right edge meets the
    // column's although it is narrower than C.
    EXPECT_TRUE(Near(d->pixelRect(), {960.0f - 25.0f, 35.0f, 25.0f, 30.0f}));
}
