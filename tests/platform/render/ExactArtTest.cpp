// Pictures drawn on the processor from their art rasterised at exactly the size they are shown at:
// world sprites and interface images, once their size has stood still.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "../ui/UITestSupport.h"
#include "RenderTestSupport.h"
#include "platform/render/SharpArt.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;

namespace {

constexpr int RED[3] = {255, 0, 0}, GREEN[3] = {0, 255, 0}, BLUE[3] = {0, 0, 255}, WHITE[3] = {255, 255, 255},
              BLACK[3] = {0, 0, 0};

// quarters.svg (100x100: red, green / blue, white) shown 30x70 pixels about `centre`: each quarter
// is whole pixels, and the picture neither spills nor is cut. `topLeft` is the quarter seen there
// (another when mirrored).
void ExpectQuarters(const std::function<SDL_Color(int, int)>& pixel, int cx, int cy, const int (&topLeft)[3],
                    const int (&topRight)[3], const int (&bottomLeft)[3], const int (&bottomRight)[3],
                    const std::string& what) {
    const auto near = [&](int x, int y, const int (&c)[3]) { return ColorNear(pixel(x, y), c[0], c[1], c[2], 2); };
    EXPECT_TRUE(near(cx - 1, cy - 1, topLeft)) << what << ": left of the centre, above it";
    EXPECT_TRUE(near(cx, cy - 1, topRight)) << what << ": right of the centre, above it";
    EXPECT_TRUE(near(cx - 1, cy, bottomLeft)) << what << ": left of the centre, below it";
    EXPECT_TRUE(near(cx, cy, bottomRight)) << what << ": right of the centre, below it";
    EXPECT_TRUE(near(cx - 15, cy - 35, topLeft)) << what << ": the first pixel";
    EXPECT_TRUE(near(cx + 14, cy + 34, bottomRight)) << what << ": the last pixel";
    EXPECT_TRUE(near(cx - 16, cy, BLACK)) << what << ": left of the picture";
    EXPECT_TRUE(near(cx + 15, cy, BLACK)) << what << ": right of the picture";
    EXPECT_TRUE(near(cx, cy - 36, BLACK)) << what << ": above the picture";
    EXPECT_TRUE(near(cx, cy + 35, BLACK)) << what << ": below the picture";
}

// Camera size 1 on 400x200: 100 pixels per world unit, and quarters.svg (100 art units per world
// unit) loads at 100x100 pixels; scaled 0.3 x 0.7 it is shown 30x70 pixels about pixel (200, 100).
class ExactSprite : public render_test::RenderFixture {
protected:
    SpriteRenderer* Quarters(Vector2 position = {}) {
        SpriteRenderer* r = MakeSprite("Quarters", Sprite::Load(DataPath("quarters.svg")), {position.x, position.y, 0});
        r->transform()->SetLocalScale({0.3f, 0.7f, 1.0f});
        return r;
    }
    // The scene's picture, or one SharpArt drew again in half-octave steps: not one of the exact size.
    static bool DrawsAHalfOctavePicture(const SpriteRenderer* r) {
        const float steps = 2.0f * std::log2(r->shownSprite()->texture()->rasterScale());
        return std::fabs(steps - std::round(steps)) < 1e-3f;
    }
};

TEST_F(ExactSprite, AnUprightSpriteIsDrawnFromArtOfExactlyItsSizeAndItsUsualTextureIsNeverDrawn) {
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    struct Case {
        const char* what;
        bool flipX;
        float rotation;
        bool exact;
        const int (&topLeft)[3];
        const int (&topRight)[3];
        const int (&bottomLeft)[3];
        const int (&bottomRight)[3];
    };
    const Case cases[] = {
        {"upright", false, 0.0f, true, RED, GREEN, BLUE, WHITE},
        {"mirrored", true, 0.0f, true, GREEN, RED, WHITE, BLUE},
        {"turned half round", false, 180.0f, true, WHITE, BLUE, GREEN, RED},
        {"turned a little", false, 30.0f, false, RED, GREEN, BLUE, WHITE},
    };
    for (const Case& c : cases) {
        World::Get().Reset();
        MakeCamera(1.0f);
        SpriteRenderer* r = Quarters();
        r->flipX = c.flipX;
        r->transform()->SetLocalRotation(c.rotation);
        // Seen for the first time, with nothing drawn yet: made at once, in place of the usual one.
        Frame();
        if (!c.exact) {
            for (int i = 0; i < 5; ++i) Frame();
            EXPECT_TRUE(DrawsAHalfOctavePicture(r)) << c.what;
            continue;
        }
        const Texture& drawn = *r->shownSprite()->texture();
        EXPECT_EQ(drawn.pixelWidth(), 30) << c.what;
        EXPECT_EQ(drawn.pixelHeight(), 70) << c.what;
        EXPECT_EQ(drawn.path(), r->sprite()->texture()->path()) << c.what;
        EXPECT_EQ(r->sprite()->texture()->pixelWidth(), 100) << c.what << ": the scene's sprite is left as it was";
        EXPECT_FALSE(r->sprite()->texture()->isRealized()) << c.what << ": nor is its texture drawn";
        ExpectQuarters(pixel, 200, 100, c.topLeft, c.topRight, c.bottomLeft, c.bottomRight, c.what);
    }
}

TEST_F(ExactSprite, ASizeThatChangesEveryFrameKeepsTheUsualPictureUntilItHasStoodStill) {
    MakeCamera(1.0f);
    SpriteRenderer* r = Quarters();
    Frame();
    for (int i = 1; i <= 12; ++i) {
        r->transform()->SetLocalScale({0.3f + 0.01f * static_cast<float>(i), 0.7f, 1.0f});  // a pulse
        Frame();
        EXPECT_TRUE(DrawsAHalfOctavePicture(r)) << "frame " << i;
    }
    // The last size has now been seen once; the picture waits until it has stood still.
    for (int i = 1; i < SharpArt::STEADY_FRAMES; ++i) {
        Frame();
        EXPECT_TRUE(DrawsAHalfOctavePicture(r)) << "still frame " << i;
    }
    Frame();
    EXPECT_EQ(r->shownSprite()->texture()->pixelWidth(), 42);
    EXPECT_EQ(r->shownSprite()->texture()->pixelHeight(), 70);
}

TEST_F(ExactSprite, PicturesOfOneSizeShareATextureThatIsLetGoOnceNotDrawn) {
    Camera* camera = MakeCamera(1.0f);
    SpriteRenderer* left = Quarters({-1.0f, 0.0f});
    SpriteRenderer* right = Quarters({1.0f, 0.0f});
    // A region of the art is a sheet's picture: it keeps the sheet.
    SpriteRenderer* corner = MakeSprite("Corner", Sprite::Create(left->sprite()->texture(), {0, 0, 50, 50}));
    for (int i = 0; i <= SharpArt::STEADY_FRAMES; ++i) Frame();
    ASSERT_FALSE(DrawsAHalfOctavePicture(left));
    EXPECT_EQ(left->shownSprite()->texture(), right->shownSprite()->texture());
    EXPECT_TRUE(DrawsAHalfOctavePicture(corner));
    const std::weak_ptr<Texture> exact = left->shownSprite()->texture();

    camera->transform()->SetPosition({50.0f, 0.0f, -10.0f});  // the camera moves on
    for (int i = 0; i < SharpArt::RELEASE_FRAMES / 2; ++i) Frame();
    EXPECT_FALSE(exact.expired()) << "kept a while, as the camera may come back";
    for (int i = 0; i < SharpArt::RELEASE_FRAMES / 2 + 1; ++i) Frame();
    EXPECT_TRUE(exact.expired());
    EXPECT_TRUE(DrawsAHalfOctavePicture(left));
    EXPECT_EQ(left->sprite()->texture()->pixelWidth(), 100) << "the scene's own picture stays";
}

// 960x540 pixels with the canvas laid out for 1920x1080: half a pixel per canvas unit. An
// element of 60x140 units in the middle is shown 30x70 pixels about pixel (480, 270). Its sprite is
// loaded for the world at 25 art units per world unit: 2.83 pixels per art unit.
class ExactImage : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
    }
    Image* Quarters() {
        Image* image = MakeImage("Quarters", canvas->transform(), {0.5f, 0.5f}, {60.0f, 140.0f});
        image->sprite = Sprite::Load(DataPath("quarters.svg"), 25.0f);
        return image;
    }
    Canvas* canvas = nullptr;
};

TEST_F(ExactImage, ImagesAreDrawnFromArtOfExactlyTheirSize) {
    Image* image = Quarters();
    Frame();
    EXPECT_EQ(image->shownSprite()->texture()->pixelWidth(), 30);
    EXPECT_EQ(image->shownSprite()->texture()->pixelHeight(), 70);
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    ExpectQuarters(pixel, 480, 270, RED, GREEN, BLUE, WHITE, "an exact image");

    // Filled from the left halfway: the left half of the same picture, cut on the pixel.
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    Frame();
    EXPECT_EQ(image->shownSprite()->texture()->pixelWidth(), 30);
    EXPECT_TRUE(ColorNear(Pixel(479, 269), 255, 0, 0, 2));
    EXPECT_TRUE(ColorNear(Pixel(480, 269), 0, 0, 0, 2));
}

// Drawn from art rasterised for the canvas in half-octave steps, whatever the world's camera needs.
TEST_F(ExactImage, ImagesAnExactPictureCannotServeKeepAHalfOctavePictureForTheCanvas) {
    const struct {
        const char* what;
        std::function<void(Image&, int)> change;
        float scale;  // pixels per art unit
    } cases[] = {
        // 0.7 pixels per art unit down the picture: the nearest step, 2^-0.5.
        {"growing every frame", [](Image& i, int frame) {
             i.rectTransform()->SetSizeDelta({60.0f + static_cast<float>(frame), 140.0f});
         }, 0.7071068f},
        {"turned", [](Image& i, int) { i.transform()->SetLocalRotation(20.0f); }, 0.7071068f},
        // The corners keep the sprite's own size: half a pixel per art unit, the canvas's scale.
        {"nine-sliced", [](Image& i, int) {
             i.sprite = Sprite::WithBorder(Sprite::Load(DataPath("quarters.svg")), {10.0f, 10.0f, 10.0f, 10.0f});
             i.type = Image::Type::Sliced;
         }, 0.5f},
        // A quarter of the art over the same pixels: 1.4 pixels per art unit, the step 2^0.5.
        {"a region of a sheet", [](Image& i, int) {
             i.sprite = Sprite::Create(TextureCache::Get().Load(DataPath("quarters.svg")), {0, 0, 50, 50});
         }, 1.4142135f},
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        Image* image = Quarters();
        c.change(*image, 0);
        Frame();  // the first sight of the growing one is drawn exact
        for (int frame = 1; frame < 12; ++frame) {
            c.change(*image, frame);
            Frame();
            EXPECT_FLOAT_EQ(image->shownSprite()->texture()->rasterScale(), c.scale) << c.what << ", frame " << frame;
        }
    }
}

TEST_F(ExactImage, AnExactPictureIsLetGoOnceTheImageIsNoLongerDrawn) {
    Image* image = Quarters();
    Frame();
    ASSERT_EQ(image->shownSprite()->texture()->pixelWidth(), 30);
    const std::weak_ptr<Texture> exact = image->shownSprite()->texture();
    image->gameObject()->SetActive(false);
    for (int i = 0; i <= SharpArt::RELEASE_FRAMES; ++i) Frame();
    EXPECT_TRUE(exact.expired());

    image->gameObject()->SetActive(true);
    for (int i = 0; i <= SharpArt::STEADY_FRAMES; ++i) Frame();
    EXPECT_EQ(image->shownSprite()->texture()->pixelWidth(), 30) << "made again when it is shown again";
}

}  // namespace
