// World figures draw through the render pass like sprites (sorted, culled, batched, mirrored);
// interface figures draw on their canvas under the canvas groups' opacity.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

std::filesystem::path Here() { return std::filesystem::path(__FILE__).parent_path(); }

testing::AssertionResult Rgb(SDL_Color c, int r, int g, int b) {
    if (std::abs(c.r - r) <= 10 && std::abs(c.g - g) <= 10 && std::abs(c.b - b) <= 10) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << "), expected ("
                                       << r << ", " << g << ", " << b << ")";
}

class FigureDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        TextureCache::Get().SetAssetRoot((Here().parent_path() / "render" / "data").string());
    }
    void TearDown() override {
        World::Get().Reset();
        backend.reset();
        TextureCache::Get().SetAssetRoot("");
        Screen::ResetToDefault();
    }
    void Screen(int width, int height) {
        backend = HeadlessBackend::Create(width, height);
        ASSERT_TRUE(backend);
    }
    static void Frame() { World::Get().RunFrame(1.0f / 60.0f); }
    template <class T>
    static T* Block(const std::string& name, Transform* parent = nullptr, const char* file = "block.json") {
        auto* f = GameObject::Create(name, parent)->AddComponent<T>();
        f->dataPath = (Here() / "data" / file).string();
        f->Initialize();
        return f;
    }
    SDL_Color Pixel(int x, int y) const { return backend->ReadPixel(x, y); }
    std::unique_ptr<HeadlessBackend> backend;
};

// 400x200 pixels, a camera of size 1: 100 pixels per world unit, the origin at pixel (200, 100).
TEST_F(FigureDrawing, WorldFiguresSortCullMirrorAndBatchLikeSprites) {
    Screen(400, 200);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(1.0f);
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    SkeletonAnimation* figure = Block<SkeletonAnimation>("Figure");
    SkeletonAnimation* twin = Block<SkeletonAnimation>("Twin");
    twin->transform()->SetPosition({1.5f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Rgb(Pixel(175, 75), 255, 0, 0));     // top-left quarter
    EXPECT_TRUE(Rgb(Pixel(225, 125), 255, 255, 255));  // bottom-right
    EXPECT_TRUE(Rgb(Pixel(375, 125), 255, 255, 255));  // the twin, 1.5 units to the right
    EXPECT_EQ(RenderSystem::Get().stats().drawCalls, 1);  // one texture, one call
    EXPECT_TRUE(figure->isVisible());

    figure->skeleton()->SetFlipX(true);
    Frame();
    EXPECT_TRUE(Rgb(Pixel(175, 75), 0, 255, 0));

    // A sprite in front by order hides the figure; behind it, the figure covers the sprite.
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Load("white.svg"));
    sprite->color = {0.0f, 0.0f, 1.0f, 1.0f};
    sprite->sortingOrder = 1;
    Frame();
    EXPECT_TRUE(Rgb(Pixel(175, 75), 0, 0, 255));
    figure->sortingOrder = 2;
    Frame();
    EXPECT_TRUE(Rgb(Pixel(175, 75), 0, 255, 0));

    // Out of view: culled, not drawn; invisible: no bounds at all.
    twin->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(twin->isVisible());
    EXPECT_EQ(RenderSystem::Get().stats().culled, 1);
    figure->SetOpacity(0.0f);
    Frame();
    EXPECT_FALSE(figure->isVisible());
    EXPECT_TRUE(Rgb(Pixel(175, 75), 0, 0, 255));
}

// 960x540 pixels, one canvas unit per pixel; the figure's element sits at the screen's centre.
TEST_F(FigureDrawing, InterfaceFiguresDrawOnTheCanvasUnderTheGroupsOpacity) {
    Screen(960, 540);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
    root->AddComponent<Canvas>();
    auto* group = root->AddComponent<CanvasGroup>();
    SkeletonGraphic* figure = Block<SkeletonGraphic>("Poster", root->transform());
    RectTransform* rect = figure->rectTransform();
    ASSERT_NE(rect, nullptr);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({100.0f, 100.0f});
    figure->skeleton()->SetSkin("canvas");
    Frame();
    EXPECT_TRUE(Rgb(Pixel(455, 245), 255, 0, 0));
    EXPECT_TRUE(Rgb(Pixel(505, 295), 255, 255, 255));
    group->alpha = 0.5f;
    Frame();
    EXPECT_TRUE(Rgb(Pixel(455, 245), 128, 0, 0));
    figure->color = {0.0f, 1.0f, 1.0f, 1.0f};  // a tint over the whole figure
    Frame();
    EXPECT_TRUE(Rgb(Pixel(455, 245), 0, 0, 0));
    EXPECT_TRUE(Rgb(Pixel(505, 295), 0, 128, 128));
}

// A half-faded figure is one picture: where its white part covers its red one, the pixel is the
// white part's alone, in the world and on the canvas alike. Fully opaque, nothing changes.
TEST_F(FigureDrawing, FadingFiguresDrawAsOnePicture) {
    struct Sample {
        int x, y;
    };
    // back only, the overlap, front only: in pixels of a 400x200 screen either way.
    const Sample back{150, 100}, overlap{200, 100}, front{250, 100};
    for (const bool onCanvas : {false, true}) {
        SCOPED_TRACE(onCanvas ? "interface figure" : "world figure");
        World::Get().Reset();
        Screen(400, 200);
        SkeletonFigure* figure = nullptr;
        if (onCanvas) {
            GameObject* root = GameObject::Create("Canvas");
            root->AddComponent<CanvasScaler>()->referenceResolution = {400.0f, 200.0f};
            root->AddComponent<Canvas>();
            auto* graphic = Block<SkeletonGraphic>("Pair", root->transform(), "pair.json");
            graphic->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            graphic->skeleton()->SetSkin("canvas");
            figure = graphic;
        } else {
            auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
            camera->SetOrthographicSize(1.0f);
            camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
            camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
            figure = Block<SkeletonAnimation>("Pair", nullptr, "pair.json");
        }
        Frame();
        EXPECT_TRUE(Rgb(Pixel(back.x, back.y), 255, 0, 0));
        EXPECT_TRUE(Rgb(Pixel(overlap.x, overlap.y), 255, 255, 255));
        figure->skeleton()->color.a = 0.5f;
        Frame();
        EXPECT_TRUE(Rgb(Pixel(back.x, back.y), 128, 0, 0));
        EXPECT_TRUE(Rgb(Pixel(front.x, front.y), 128, 128, 128));
        const SDL_Color inner = Pixel(overlap.x, overlap.y);
        const SDL_Color single = Pixel(front.x, front.y);
        EXPECT_TRUE(Rgb(inner, single.r, single.g, single.b));
    }
}

}  // namespace
