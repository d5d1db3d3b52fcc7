#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f};
constexpr Color GREEN{0.0f, 1.0f, 0.0f};
constexpr Color BLUE{0.0f, 0.0f, 1.0f};

class SpriteDrawing : public RenderFixture {};

// Camera size 1 on 400x200: world (0, 0) is pixel (200, 100), 100 pixels per unit; white.svg is
// one unit square.
TEST_F(SpriteDrawing, PositionTintAndOrderInLayerDecideThePixels) {
    MakeCamera(1.0f, {}, BLUE);
    SpriteRenderer* red = MakeSprite("Red", Sprite::Load(DataPath("white.svg")), {-1.0f, 0.0f, 0.0f}, 0);
    red->color = RED;
    SpriteRenderer* green = MakeSprite("Green", Sprite::Load(DataPath("white.svg")), {-0.5f, 0.0f, 0.0f}, 1);
    green->color = GREEN;
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(70, 100), 255, 0, 0));    // red alone: x 50..150
    EXPECT_TRUE(ColorNear(Pixel(120, 100), 0, 255, 0));   // overlap: the higher order is on top
    EXPECT_TRUE(ColorNear(Pixel(180, 100), 0, 255, 0));   // green alone: x 100..200
    EXPECT_TRUE(ColorNear(Pixel(120, 40), 0, 0, 255));    // above both: the background
    EXPECT_TRUE(ColorNear(Pixel(300, 100), 0, 0, 255));

    green->sortingOrder = -1;
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(120, 100), 255, 0, 0));
}

TEST_F(SpriteDrawing, FlipsMirrorAboutThePivot) {
    MakeCamera(1.0f);
    SpriteRenderer* r = MakeSprite("Quarters", Sprite::Load(DataPath("quarters.svg")));
    struct Case {
        bool flipX;
        bool flipY;
        int topLeft[3];
        int bottomRight[3];
    };
    const Case cases[] = {
        {false, false, {255, 0, 0}, {255, 255, 255}},
        {true, false, {0, 255, 0}, {0, 0, 255}},
        {false, true, {0, 0, 255}, {0, 255, 0}},
        {true, true, {255, 255, 255}, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        Frame();
        // The sprite spans pixels 150..250 by 50..150.
        EXPECT_TRUE(ColorNear(Pixel(175, 75), c.topLeft[0], c.topLeft[1], c.topLeft[2]))
            << "flipX " << c.flipX << " flipY " << c.flipY;
        EXPECT_TRUE(ColorNear(Pixel(225, 125), c.bottomRight[0], c.bottomRight[1], c.bottomRight[2]))
            << "flipX " << c.flipX << " flipY " << c.flipY;
    }
}

TEST_F(SpriteDrawing, OpacityBlendsOverTheBackgroundAndZeroDrawsNothing) {
    MakeCamera(1.0f, {}, BLUE);
    SpriteRenderer* r = MakeSprite("White", Sprite::Load(DataPath("white.svg")));
    r->SetOpacity(0.5f);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 128, 128, 255));
    r->SetOpacity(0.0f);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 0, 0, 255));
    EXPECT_EQ(RenderSystem::Get().stats().drawn, 0);
}

TEST_F(SpriteDrawing, AtlasRegionAndPivotPlaceThePicture) {
    MakeCamera(1.0f);
    TextureHandle atlas = TextureCache::Get().Load(DataPath("quarters.svg"));
    // The green quarter, half a unit square, hanging right and up from its pivot at the bottom-left.
    SpriteHandle green = Sprite::Create(atlas, {50.0f, 0.0f, 50.0f, 50.0f}, {0.0f, 0.0f});
    EXPECT_EQ(green->size(), (Vector2{0.5f, 0.5f}));
    SpriteRenderer* r = MakeSprite("Green", green, {0.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(225, 75), 0, 255, 0));  // x 200..250, y 50..100
    EXPECT_TRUE(ColorNear(Pixel(175, 75), 0, 0, 0));
    EXPECT_TRUE(ColorNear(Pixel(225, 125), 0, 0, 0));

    // Mirrored, it hangs left of its pivot: just past the right edge of the view, it is in view.
    r->flipX = true;
    r->transform()->SetPosition({2.05f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(ColorNear(Pixel(380, 75), 0, 255, 0));  // x 355..400
}

TEST_F(SpriteDrawing, SharedTexturesBatchAndOffScreenSpritesAreCulled) {
    MakeCamera(1.0f);
    SpriteHandle white = Sprite::Load(DataPath("white.svg"));
    SpriteHandle star = Sprite::Load(DataPath("star.svg"));
    for (int i = 0; i < 10; ++i) MakeSprite("W" + std::to_string(i), white, {0.1f * static_cast<float>(i), 0.0f, 0.0f}, i);
    SpriteRenderer* far = MakeSprite("Far", white, {50.0f, 0.0f, 0.0f}, 100);
    Frame();
    EXPECT_EQ(RenderSystem::Get().stats().drawCalls, 1);
    EXPECT_EQ(RenderSystem::Get().stats().drawn, 10);
    EXPECT_EQ(RenderSystem::Get().stats().culled, 1);
    EXPECT_FALSE(far->isVisible());

    // Another texture between two runs of the same one breaks the batch into three.
    SpriteRenderer* between = MakeSprite("Star", star, {}, 4);
    Frame();
    EXPECT_EQ(RenderSystem::Get().stats().drawCalls, 3);
    EXPECT_TRUE(between->isVisible());
}

TEST_F(SpriteDrawing, StarArtDrawsItsGoldFillAndDarkOutline) {
    MakeCamera(1.0f, {}, {1.0f, 1.0f, 1.0f});
    MakeSprite("Star", Sprite::Load(DataPath("star.svg")));  // 2.56 units square
    Frame();
    const SDL_Color fill = Pixel(200, 88);
    EXPECT_GT(fill.r, 230);
    EXPECT_GT(fill.g, 160);
    EXPECT_LT(fill.b, 120);
    // The outline at the top point (art y 30 of 256: 2.56 units tall, its top at pixel y -28).
    EXPECT_TRUE(ColorNear(Pixel(200, 4), 0x2B, 0x23, 0x40, 30));
}

TEST_F(SpriteDrawing, DrawablesJoinTheWorldByKeyAndTheScreenAfterIt) {
    MakeCamera(1.0f);
    const auto fill = [](Color color) {
        return [color](DrawContext& context) {
            const SDL_Color c = ToSDLColor(color);
            // A square of one unit around the world's origin, through the context's mapping.
            const SDL_FPoint p0 = context.ToPixels({-0.5f, 0.5f});
            const SDL_FPoint p1 = context.ToPixels({0.5f, -0.5f});
            const SDL_Vertex quad[4] = {{{p0.x, p0.y}, c, {0, 0}},
                                        {{p1.x, p0.y}, c, {0, 0}},
                                        {{p1.x, p1.y}, c, {0, 0}},
                                        {{p0.x, p1.y}, c, {0, 0}}};
            context.batch.AddQuad(nullptr, quad);
        };
    };
    SpriteRenderer* low = MakeSprite("Low", Sprite::Load(DataPath("white.svg")), {}, 0);
    low->color = RED;
    RenderSystem& rs = RenderSystem::Get();
    const auto world = rs.AddWorldDrawable(SortingLayer{}, 1, fill(GREEN));
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 0, 255, 0));
    low->sortingOrder = 2;
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 255, 0, 0));
    rs.SetDrawableOrder(world, SortingLayer{}, 3);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 0, 255, 0));
    rs.SetDrawableOrder(world, SortingLayer{}, 1);

    // On the screen, identity mapping: this square covers pixels -0.5..0.5, so draw a big one.
    GameObject* owner = GameObject::Create("CanvasOwner");
    rs.AddScreenDrawable(0, [](DrawContext& context) {
        const SDL_Color c = ToSDLColor(BLUE);
        const SDL_Vertex quad[4] = {{{0, 0}, c, {0, 0}}, {{400, 0}, c, {0, 0}}, {{400, 200}, c, {0, 0}},
                                    {{0, 200}, c, {0, 0}}};
        context.batch.AddQuad(nullptr, quad);
    }, owner);
    // A drawable that removes itself while being drawn is safe and gone next frame.
    RenderSystem::DrawableId once = 0;
    int onceCalls = 0;
    once = rs.AddScreenDrawable(-1, [&](DrawContext&) {
        ++onceCalls;
        RenderSystem::Get().RemoveDrawable(once);
    });
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 0, 0, 255));
    EXPECT_TRUE(ColorNear(Pixel(10, 10), 0, 0, 255));
    GameObject::Destroy(owner);
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 255, 0, 0));
    EXPECT_EQ(onceCalls, 1);
    rs.RemoveDrawable(world);
    EXPECT_EQ(rs.drawableCount(), 0u);
}

}  // namespace
