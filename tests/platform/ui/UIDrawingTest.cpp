/*
 * Checks what the interface really draws by reading pixels back from the rendered screen. Each
 * test builds elements under the fixture's canvas, sets their properties, runs Frame() and samples
 * points chosen to lie well inside or outside the expected shapes. Property changes show in the
 * picture only after the next Frame(), so one must come between a change and the Pixel() that
 * checks it. The draw-call and text tests also read the renderer's counters and the text layout,
 * which pixels alone can't show.
 */
#include "UITestSupport.h"
#include "../render/RenderTestSupport.h"

#include <filesystem>

#include "platform/render/TextureCache.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Red alone is enough because the tests that use this draw white on black; a blue or green shape
// would count as unlit.
bool Lit(SDL_Color c) { return c.r > 128; }

}  // namespace

// One canvas unit per pixel on a 960x540 screen over black (no camera clears to black).
class UIDrawingTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
    }
    // A white 200x200 square centred on the screen (pixels 380..580, 170..370).
    Image* Square() {
        Image* image = MakeImage("Square", canvas->transform(), {0.5f, 0.5f}, {200.0f, 200.0f});
        image->rectTransform()->SetPivot({0.5f, 0.5f});
        return image;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UIDrawingTest, FilledImagesShowTheirFillAmount) {
    Image* image = Square();
    image->type = Image::Type::Filled;
    // Sample points: the square's quarters, centred 50 pixels from its middle.
    const Vector2 topLeft{430, 220}, topRight{530, 220}, bottomRight{530, 320}, bottomLeft{430, 320};
    // The four flags say which quarters should be lit, going clockwise from the top left. A
    // quarter clockwise from the top sweeps from twelve to three o'clock, so only tr is set; half
    // from the left runs from nine through twelve to three, so tl and tr are.
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        bool tl, tr, br, bl;
    };
    const Case cases[] = {
        {"left half", Image::FillMethod::Horizontal, Image::ORIGIN_LEFT, true, 0.5f, true, false, false, true},
        {"right half", Image::FillMethod::Horizontal, Image::ORIGIN_RIGHT, true, 0.5f, false, true, true, false},
        {"bottom half", Image::FillMethod::Vertical, Image::ORIGIN_BOTTOM, true, 0.5f, false, false, true, true},
        {"quarter clockwise from the top", Image::FillMethod::Radial360, Image::RADIAL_TOP, true, 0.25f,
         false, true, false, false},
        {"quarter anticlockwise from the top", Image::FillMethod::Radial360, Image::RADIAL_TOP, false, 0.25f,
         true, false, false, false},
        {"three quarters clockwise from the top", Image::FillMethod::Radial360, Image::RADIAL_TOP, true, 0.75f,
         false, true, true, true},
        {"half clockwise from the left", Image::FillMethod::Radial360, Image::RADIAL_LEFT, true, 0.5f,
         true, true, false, false},
        {"empty", Image::FillMethod::Radial360, Image::RADIAL_TOP, true, 0.0f, false, false, false, false},
        {"full", Image::FillMethod::Radial360, Image::RADIAL_TOP, true, 1.0f, true, true, true, true},
    };
    for (const Case& c : cases) {
        // One image serves every case, so the four fill settings are written each time and nothing
        // carries over from the case before.
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        Frame();
        // The fill edges in these cases run along the square's middle lines, 50 pixels from each
        // sample, so smoothing at an edge can't change a result.
        EXPECT_EQ(Lit(Pixel(int(topLeft.x), int(topLeft.y))), c.tl) << c.what << ": top left";
        EXPECT_EQ(Lit(Pixel(int(topRight.x), int(topRight.y))), c.tr) << c.what << ": top right";
        EXPECT_EQ(Lit(Pixel(int(bottomRight.x), int(bottomRight.y))), c.br) << c.what << ": bottom right";
        EXPECT_EQ(Lit(Pixel(int(bottomLeft.x), int(bottomLeft.y))), c.bl) << c.what << ": bottom left";
    }
    // A radial sweep of an eighth ends on the diagonal: just clockwise of the top is lit, the
    // far side of the top-right quarter is not.
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::RADIAL_TOP;
    image->fillClockwise = true;
    image->fillAmount = 0.125f;
    Frame();
    // This point is 20 right of the centre and 70 above it, about 16 degrees from the top and so
    // inside the 45 degree sweep. The next one, 80 right and 10 above, is at about 83 degrees.
    EXPECT_TRUE(Lit(Pixel(500, 200)));
    EXPECT_FALSE(Lit(Pixel(560, 260)));
}

TEST_F(UIDrawingTest, GroupOpacityMultipliesDownTheTree) {
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    Image* image = Square();
    auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    image->color = {1.0f, 1.0f, 1.0f, 0.8f};
    Frame();
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2, or 51 of 255.
    // EffectiveAlpha covers the groups only, hence 0.25.
    EXPECT_NEAR(Pixel(480, 270).r, 255 * 0.2, 3);
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.25f);

    // Tweens fade groups and images through the same opacity.
    OpacityTarget* target = outer;
    // Setting opacity through the interface must change the group's alpha: with the outer group at
    // 1, 0.5 * 0.8 = 0.4 is left, or 102.
    target->SetOpacity(1.0f);
    Frame();
    EXPECT_NEAR(Pixel(480, 270).r, 255 * 0.4, 3);
    outer->alpha = 0.0f;
    Frame();
    EXPECT_EQ(Pixel(480, 270).r, 0);
}

// A fading group whose parts overlap is faded as one picture: a part never shows through the part
// in front of it, nested groups fade as one too, and a part's own opacity still counts.
TEST_F(UIDrawingTest, FadingGroupsDrawAsOnePicture) {
    // Red from pixel 380 to 580, white from 480 to 680, both rows 170..370.
    auto* panel = MakeElement("Panel", canvas->transform(), {0.5f, 0.5f}, {400.0f, 200.0f});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeImage("Back", panel->transform(), {0.0f, 0.5f}, {200.0f, 200.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {80.0f, 0.0f});
    Image* front =
        MakeImage("Front", panel->transform(), {0.0f, 0.5f}, {200.0f, 200.0f}, Color::White(), {180.0f, 0.0f});
    // The colours are those at three points: the back part alone, both parts, and the front part
    // alone.
    struct Case {
        const char* name;
        float groupAlpha;
        float innerAlpha;  // a group on the front part
        float frontAlpha;  // the front part's own opacity
        int back[3], overlap[3], frontOnly[3];
    };
    const Case cases[] = {
        {"opaque", 1.0f, 1.0f, 1.0f, {255, 0, 0}, {255, 255, 255}, {255, 255, 255}},
        {"half faded", 0.5f, 1.0f, 1.0f, {128, 0, 0}, {128, 128, 128}, {128, 128, 128}},
        {"a faded group inside", 0.5f, 0.5f, 1.0f, {128, 0, 0}, {128, 64, 64}, {64, 64, 64}},
        {"a half-transparent part", 0.5f, 1.0f, 0.5f, {128, 0, 0}, {128, 64, 64}, {64, 64, 64}},
    };
    // The inner group is present in every case and at alpha 1 must change nothing, so the first
    // two cases also cover a nested group that isn't fading.
    auto* inner = front->gameObject()->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->alpha = c.groupAlpha;
        inner->alpha = c.innerAlpha;
        front->color.a = c.frontAlpha;
        Frame();
        EXPECT_TRUE(render_test::ColorNear(Pixel(430, 270), c.back[0], c.back[1], c.back[2], 4));
        // This is the point that tells the two ways of fading apart. Half faded as one picture,
        // the white hides the red and gives 128, 128, 128; fading each part by itself would let
        // the red through and give about 191, 128, 128. With the front at half as well, white over
        // red is 255, 128, 128 first, then halved to 128, 64, 64.
        EXPECT_TRUE(render_test::ColorNear(Pixel(530, 270), c.overlap[0], c.overlap[1], c.overlap[2], 4));
        EXPECT_TRUE(render_test::ColorNear(Pixel(630, 270), c.frontOnly[0], c.frontOnly[1], c.frontOnly[2], 4));
    }
}

TEST_F(UIDrawingTest, LaterSiblingsDrawOnTopAndPlainQuadsShareOneCall) {
    for (int i = 0; i < 12; ++i) {
        MakeImage("Tile" + std::to_string(i), canvas->transform(), {0.0f, 0.0f}, {40.0f, 40.0f},
                  Color::White(), {float(i) * 50.0f, 0.0f});
    }
    Image* under = Square();
    Image* over = MakeImage("Over", canvas->transform(), {0.5f, 0.5f}, {50.0f, 50.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    over->rectTransform()->SetPivot({0.5f, 0.5f});
    Frame();
    // Twelve tiles, the square and the blue one make fourteen quads in a single call, so a
    // different colour must not split the batch.
    EXPECT_EQ(RenderSystem::Get().stats().drawCalls, 1);
    const SDL_Color middle = Pixel(480, 270);
    EXPECT_EQ(middle.b, 255);
    EXPECT_EQ(middle.r, 0);
    EXPECT_EQ(Pixel(400, 200).r, 255) << "the square around it";

    // Only the order among siblings changes, not the order of creation, so this shows that drawing
    // follows the tree.
    under->transform()->SetAsLastSibling();
    Frame();
    EXPECT_EQ(Pixel(480, 270).r, 255) << "moved to the end, it covers the other";
}

TEST_F(UIDrawingTest, SpritesFillTheRectOrKeepTheirAspectAndGiveTheirNativeSize) {
    const std::string art = (std::filesystem::path(__FILE__).parent_path().parent_path() / "render" / "data" /
                             "white.svg").string();
    const TextureHandle texture = TextureCache::Get().Load(art);
    // A wide strip of the art, 2:1.
    Image* image = Square();
    // The sprite is a 100x50 part of the texture, and that part, not the whole art, sets both the
    // aspect and the native size tested below.
    image->sprite = Sprite::Create(texture, {0.0f, 0.0f, 100.0f, 50.0f});
    image->color = {0.0f, 1.0f, 0.0f, 1.0f};
    Frame();
    EXPECT_EQ(Pixel(480, 180).g, 255) << "stretched over the whole square";
    image->preserveAspect = true;
    Frame();
    // Fitted into the 200x200 square, the strip keeps the full width and covers y 220 to 320. So
    // 180 is now empty, 230 is just inside the top, and x 385 shows that the width was not
    // reduced.
    EXPECT_EQ(Pixel(480, 180).g, 0) << "fitted: 200x100, centred";
    EXPECT_EQ(Pixel(480, 230).g, 255);
    EXPECT_EQ(Pixel(385, 270).g, 255);

    image->SetNativeSize();
    // The native size is in place straight after the call, with no frame needed.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{100.0f, 50.0f}));
}

TEST_F(UIDrawingTest, TextIsSetInsideItsRectAtTheCanvasScale) {
    FontCatalogue::Get().UseDefaultSearchDirectories();
    // The box stays 400x100 canvas units at this size; only the raster scale goes to 2, so letters
    // are drawn finer rather than laid out differently.
    ASSERT_TRUE(backend->Resize(1920, 1080));  // two pixels per unit
    auto* text = MakeElement("Title", canvas->transform(), {0.5f, 0.5f}, {400.0f, 100.0f})
                     ->gameObject()->AddComponent<Text>();
    text->SetText("Police station");
    text->SetFontSize(40.0f);
    Frame();
    const TextLayout* layout = text->layout();
    // Stops the test if the frame made no layout, since the pointer is used right after.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->boxSize(), (Vector2{400.0f, 100.0f}));
    EXPECT_FLOAT_EQ(layout->rasterScale(), 2.0f);
    int lit = 0;
    // The box covers pixels 560 to 1360 across and 440 to 640 down, so this walks its middle row
    // at every second pixel. The count is a low bound, as the exact letter shapes depend on the
    // font found. The point checked after it lies 60 pixels above the box.
    for (int x = 560; x < 1360; x += 2) lit += Lit(Pixel(x, 540)) ? 1 : 0;
    EXPECT_GT(lit, 20) << "letters cross the middle line";
    EXPECT_FALSE(Lit(Pixel(960, 380))) << "nothing above the box";

    const TextLayout* before = text->layout();
    Frame();
    // Comparing pointers shows that the same layout object was kept, not an equal one built again.
    EXPECT_EQ(text->layout(), before) << "an unchanged text is not set again";
    text->rectTransform()->SetSizeDelta({100.0f, 100.0f});
    text->SetBestFit(true);
    Frame();
    // The layout is asked for again instead of read through the earlier pointer, because the new
    // size and best fit call for a new one.
    EXPECT_LT(text->layout()->fontSize(), 40.0f) << "best fit shrinks it into the narrower box";
}
