// Nine-sliced sprites in the interface (Image) and in the world (SpriteRenderer): the corners keep
// their size whatever the drawn size, the edges and centre stretch.
#include "UITestSupport.h"

#include <filesystem>

#include "../render/RenderTestSupport.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

using namespace engine;
using render_test::ColorNear;

namespace {

// 100x100 art units: green, with 20x20 corners, red at the top and blue at the bottom.
SpriteHandle SlicedSprite() {
    const std::string art = (std::filesystem::path(__FILE__).parent_path() / "data" / "sliced.svg").string();
    return Sprite::WithBorder(Sprite::Load(art), {20.0f, 20.0f, 20.0f, 20.0f});
}

// Checks the picture drawn over pixels x0..x0+w, y0..y0+h (y down) has corners of `corner` pixels.
void ExpectCorners(const std::function<SDL_Color(int, int)>& pixel, int x0, int y0, int w, int h, int corner,
                   const std::string& what) {
    const int in = corner - 3, out = corner + 3;
    const int x1 = x0 + w - 1, y1 = y0 + h - 1;
    EXPECT_TRUE(ColorNear(pixel(x0 + in, y0 + in), 255, 0, 0)) << what << ": inside the top-left corner";
    EXPECT_TRUE(ColorNear(pixel(x1 - in, y0 + in), 255, 0, 0)) << what << ": inside the top-right corner";
    EXPECT_TRUE(ColorNear(pixel(x0 + in, y1 - in), 0, 0, 255)) << what << ": inside the bottom-left corner";
    EXPECT_TRUE(ColorNear(pixel(x1 - in, y1 - in), 0, 0, 255)) << what << ": inside the bottom-right corner";
    // Corners that shrank to fit meet with no edge between them.
    if (w > 2 * out) {
        EXPECT_TRUE(ColorNear(pixel(x0 + out, y0 + in), 0, 255, 0)) << what << ": the top edge past the corner";
    }
    EXPECT_TRUE(ColorNear(pixel(x0 + in, y0 + out), 0, 255, 0)) << what << ": the left edge below the corner";
    EXPECT_TRUE(ColorNear(pixel(x1 - in, y1 - out), 0, 255, 0)) << what << ": the right edge above the corner";
    EXPECT_TRUE(ColorNear(pixel(x0 + w / 2, y0 + h / 2), 0, 255, 0)) << what << ": the centre";
}

class SlicedImageTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // One canvas unit per pixel.
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
    }
    Canvas* canvas = nullptr;
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeAtEverySizeAndShrinkAlikeWhenThereIsNoRoom) {
    // Bottom-left anchored at (100, 100) canvas units: pixels x 100.., y down from 440.
    Image* image = MakeImage("Panel", canvas->transform(), {0.0f, 0.0f}, {100.0f, 100.0f}, Color::White(),
                             {100.0f, 100.0f});
    image->sprite = SlicedSprite();
    image->type = Image::Type::Sliced;
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    struct Case {
        Vector2 size;
        int corner;  // pixels
    };
    const Case cases[] = {{{100.0f, 100.0f}, 20}, {{400.0f, 160.0f}, 20}, {{700.0f, 300.0f}, 20},
                          // Room for two corners of 15 only: all four shrink alike.
                          {{30.0f, 200.0f}, 15}};
    for (const Case& c : cases) {
        image->rectTransform()->SetSizeDelta(c.size);
        Frame();
        const int w = int(c.size.x), h = int(c.size.y);
        ExpectCorners(pixel, 100, 440 - h, w, h, c.corner,
                      std::to_string(w) + "x" + std::to_string(h));
        if (HasFailure()) return;
    }
    // The same sprite drawn Simple stretches its corners with it.
    image->type = Image::Type::Simple;
    image->rectTransform()->SetSizeDelta({400.0f, 160.0f});
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(100 + 23, 280 + 17), 255, 0, 0)) << "a stretched corner is wider";
}

TEST_F(SlicedImageTest, TheArtIsDrawnAtTheScaleItIsShown) {
    Image* image = MakeImage("Panel", canvas->transform(), {0.0f, 0.0f}, {300.0f, 200.0f});
    image->sprite = SlicedSprite();
    image->type = Image::Type::Sliced;
    Frame();
    ASSERT_TRUE(backend->Resize(1920, 1080));  // two pixels per canvas unit
    Frame();
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    ExpectCorners(pixel, 0, 1080 - 400, 600, 400, 40, "at two pixels per unit");
    // Art drawn at one pixel per unit and magnified would blur the corner's edge over two pixels.
    EXPECT_TRUE(ColorNear(Pixel(39, 1080 - 400 + 20), 255, 0, 0, 4)) << "the last pixel of the corner";
    EXPECT_TRUE(ColorNear(Pixel(40, 1080 - 400 + 20), 0, 255, 0, 4)) << "the first pixel of the edge";
}

class SlicedSpriteRendererTest : public render_test::RenderFixture {};

// Camera size 1 on 400x200: world (0, 0) is pixel (200, 100), 100 pixels per unit.
TEST_F(SlicedSpriteRendererTest, TheSlicedModeDrawsAtItsSizeWithCornersUnscaled) {
    MakeCamera(1.0f);
    SpriteRenderer* r = MakeSprite("Sign", SlicedSprite());
    r->drawMode = SpriteRenderer::DrawMode::Sliced;
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    struct Case {
        Vector2 size;
        int x0, y0, w, h;
    };
    const Case cases[] = {{{3.0f, 1.0f}, 50, 50, 300, 100}, {{1.0f, 1.8f}, 150, 10, 100, 180}};
    for (const Case& c : cases) {
        r->size = c.size;
        Frame();
        ExpectCorners(pixel, c.x0, c.y0, c.w, c.h, 20, "world " + std::to_string(c.w) + "x" + std::to_string(c.h));
        Rect bounds;
        ASSERT_TRUE(r->GetWorldBounds(bounds));
        EXPECT_FLOAT_EQ(bounds.width, c.size.x);
        EXPECT_FLOAT_EQ(bounds.height, c.size.y);
    }
    r->flipY = true;
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(165, 23), 0, 0, 255)) << "flipped upside down, the blue corners are on top";
}

}  // namespace
