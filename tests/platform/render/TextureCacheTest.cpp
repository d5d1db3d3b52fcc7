#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SvgSize.h"
#include "platform/render/TextureCache.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

class RenderTextureCache : public RenderFixture {};

TEST_F(RenderTextureCache, SharedByPathAndSizeAndReleasedWhenNothingUsesThem) {
    TextureCache& cache = TextureCache::Get();
    MakeCamera(1.0f);  // 100 pixels per unit: art of 100 per unit is drawn one to one
    const std::size_t before = cache.liveCount();
    {
        TextureHandle a = cache.Load(DataPath("white.svg"));
        TextureHandle b = cache.Load(DataPath("white.svg"));
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->pixelWidth(), 100);
        // Rasterised when first drawn, not when loaded: art nobody shows costs nothing.
        EXPECT_FALSE(a->isRealized());
        EXPECT_NE(a->Get(), nullptr);
        EXPECT_TRUE(a->isRealized());
        // Art meant for 50 units per world unit needs twice the pixels: another texture.
        TextureHandle sharp = cache.Load(DataPath("white.svg"), 50.0f);
        EXPECT_NE(sharp, a);
        EXPECT_EQ(sharp->pixelWidth(), 200);
        EXPECT_EQ(cache.liveCount(), before + 2);
    }
    EXPECT_EQ(cache.liveCount(), before);
    EXPECT_EQ(cache.Find(DataPath("white.svg")), nullptr);

    // A renderer's sprite keeps its texture until the object is gone at the end of the frame.
    SpriteRenderer* r = MakeSprite("Holder", Sprite::Load(DataPath("white.svg")));
    EXPECT_NE(cache.Find(DataPath("white.svg")), nullptr);
    GameObject::Destroy(r->gameObject());
    EXPECT_NE(cache.Find(DataPath("white.svg")), nullptr);
    Frame();
    EXPECT_EQ(cache.Find(DataPath("white.svg")), nullptr);
    EXPECT_EQ(cache.liveCount(), before);
}

TEST_F(RenderTextureCache, BadArtLogsOneLineNamingTheFileAndDrawsMagenta) {
    const std::string notSvg = (std::filesystem::temp_directory_path() / "kelvaro_render_not_svg.svg").string();
    std::ofstream(notSvg) << "just words, no drawing";
    const std::string cases[] = {DataPath("broken.svg"), DataPath("no_such_file.svg"), notSvg};
    for (const std::string& path : cases) {
        World::Get().Reset();
        MakeCamera(1.0f, {}, {0.0f, 0.0f, 0.0f});
        LogCapture log;
        SpriteHandle first = Sprite::Load(path);
        SpriteHandle second = Sprite::Load(path);
        ASSERT_EQ(log.lines().size(), 1u) << path;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << path;
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos) << path;
        EXPECT_TRUE(first->texture()->isPlaceholder()) << path;
        EXPECT_EQ(first->texture(), second->texture()) << path;
        // A placeholder keeps a size: one world unit at the default pixels per unit.
        EXPECT_EQ(first->size(), (Vector2{1.0f, 1.0f})) << path;
        MakeSprite("Broken", first);
        Frame();
        EXPECT_TRUE(ColorNear(Pixel(200, 100), 255, 0, 255)) << path;
        EXPECT_TRUE(ColorNear(Pixel(120, 100), 0, 0, 0)) << path;
    }
    std::filesystem::remove(notSvg);
}

TEST_F(RenderTextureCache, RasterScaleFollowsScreenAndZoomInHalfOctaves) {
    struct Case {
        float in;
        float out;
    };
    const Case steps[] = {{1.0f, 1.0f},      {1.2f, 1.41421f}, {1.5f, 2.0f},   {2.0f, 2.0f},
                          {0.7f, 0.70711f},  {0.3f, 0.35355f}, {100.0f, 8.0f}, {0.0f, 1.0f},
                          {-1.0f, 1.0f}};
    for (const Case& c : steps) EXPECT_NEAR(TextureCache::QuantizeScale(c.in), c.out, 1e-4f) << c.in;

    TextureCache& cache = TextureCache::Get();
    // Without a camera the zoom reference is size 5: 20 pixels per unit, 0.2 rounded up to 0.25.
    EXPECT_FLOAT_EQ(cache.RasterScaleFor(100.0f), 0.25f);
    Camera* camera = MakeCamera(1.0f);
    EXPECT_FLOAT_EQ(cache.RasterScaleFor(100.0f), 1.0f);
    camera->SetOrthographicSize(0.5f);
    EXPECT_FLOAT_EQ(cache.RasterScaleFor(100.0f), 2.0f);
    cache.SetZoomReference(2.0f);
    EXPECT_FLOAT_EQ(cache.RasterScaleFor(100.0f), 0.5f);
    cache.SetZoomReference(0.0f);
    // A HiDPI screen has twice the pixels for the same view.
    ASSERT_TRUE(backend->Resize(800, 400));
    EXPECT_FLOAT_EQ(cache.RasterScaleFor(100.0f), 4.0f);
}

TEST_F(RenderTextureCache, BigResolutionChangesRedrawLiveArtAndSmallOnesDoNot) {
    MakeCamera(1.0f, {}, {0.0f, 0.0f, 0.0f});
    SpriteRenderer* r = MakeSprite("Quarters", Sprite::Load(DataPath("quarters.svg")));
    const TextureHandle texture = r->sprite()->texture();
    Frame();
    EXPECT_EQ(texture->pixelWidth(), 100);

    ASSERT_TRUE(backend->Resize(460, 230));  // 15% more pixels: the same half-octave step
    Frame();
    EXPECT_EQ(texture->pixelWidth(), 100);

    ASSERT_TRUE(backend->Resize(800, 400));  // twice: drawn again, for every handle
    Frame();
    EXPECT_EQ(texture->pixelWidth(), 200);
    EXPECT_EQ(TextureCache::Get().Find(DataPath("quarters.svg")), texture);
    // 200 pixels per unit now; the sprite spans 300..500 by 100..300 and still shows its quarters.
    EXPECT_TRUE(ColorNear(Pixel(350, 150), 255, 0, 0));
    EXPECT_TRUE(ColorNear(Pixel(450, 250), 255, 255, 255));
}

TEST_F(RenderTextureCache, SurfaceTexturesSurviveAChangeOfRenderer) {
    MakeCamera(1.0f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 200, 200, 255));
    TextureHandle texture = Texture::FromSurface(surface, "label", 0.5f);
    SDL_FreeSurface(surface);
    EXPECT_EQ(texture->artSize(), (Vector2{100.0f, 100.0f}));
    MakeSprite("Label", Sprite::Create(texture, {0.0f, 0.0f, 100.0f, 100.0f}));
    ASSERT_TRUE(backend->Resize(400, 200 + 2));  // a new renderer: every card texture is made again
    Frame();
    EXPECT_TRUE(ColorNear(Pixel(200, 101), 0, 200, 200));
}

// Art and surfaces beyond the largest texture the renderer takes are drawn whole at a lower
// resolution, each with one log line, however often they are asked for.
TEST_F(RenderTextureCache, PicturesLargerThanATextureAreDrawnSmallerWithOneLogLine) {
    MakeCamera(1.0f);
    TextureCache& cache = TextureCache::Get();
    const int limit = cache.maxTextureSize();
    ASSERT_GT(limit, 0);
    LogCapture log;

    // A thin strip, so that the test holds little memory at any limit.
    const float artWidth = static_cast<float>(limit) / 4.0f;
    const std::string wide = (std::filesystem::temp_directory_path() / "kelvaro_render_wide.svg").string();
    std::ofstream(wide) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << artWidth
                        << "\" height=\"2\"><rect width=\"" << artWidth << "\" height=\"2\" fill=\"#00ff00\"/></svg>";
    for (int i = 0; i < 2; ++i) {
        TextureHandle art = cache.LoadAtScale(wide, 8.0f);  // would be twice the limit
        EXPECT_LE(art->pixelWidth(), limit);
        EXPECT_FALSE(art->isPlaceholder());
        EXPECT_NE(art->Get(), nullptr);
        EXPECT_EQ(art->artSize().x, artWidth);
    }
    EXPECT_EQ(log.Count("more than the largest texture"), 1u);
    std::filesystem::remove(wide);

    log.Clear();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, limit + 100, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 200, 200, 255));
    TextureHandle strip = Texture::FromSurface(surface, "strip", 2.0f);
    SDL_FreeSurface(surface);
    EXPECT_LE(strip->pixelWidth(), limit);
    EXPECT_FALSE(strip->isPlaceholder());
    EXPECT_NE(strip->Get(), nullptr);
    EXPECT_FLOAT_EQ(strip->artSize().x, static_cast<float>(limit + 100) / 2.0f);  // still covers the whole surface
    EXPECT_EQ(log.Count("more than the largest texture"), 1u);
}

TEST(RenderSvgSize, ReadsTheRootElementsSize) {
    struct Case {
        const char* text;
        bool found;
        float width;
        float height;
    };
    const Case cases[] = {
        {R"(<svg width="256" height="128">)", true, 256, 128},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10px" height='20px'>)", true, 10, 20},
        {R"(<svg width="72pt" height="1in">)", true, 96, 96},
        {R"(<svg viewBox="0 0 300 150">)", true, 300, 150},
        {R"(<svg viewBox="0,0,300,150" width="600">)", true, 600, 300},
        {R"(<svg width="100%" height="100%" viewBox="0 0 40 30">)", true, 40, 30},
        {R"(<?xml version="1.0"?><!-- art --><!DOCTYPE svg><svg stroke-width="3" width="8" height="4">)", true, 8, 4},
        {R"(<svg stroke-width="3">)", false, 0, 0},
        {R"(<svg width="0" height="10">)", false, 0, 0},
        {R"(<html><svg width="10" height="10">)", false, 0, 0},
        {"plain words", false, 0, 0},
        {R"(<svg width="10" height="10")", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = ReadSvgSize(c.text);
        ASSERT_EQ(size.has_value(), c.found) << c.text;
        if (!size) continue;
        EXPECT_NEAR(size->x, c.width, 1e-3f) << c.text;
        EXPECT_NEAR(size->y, c.height, 1e-3f) << c.text;
    }
}

TEST(RenderSvgSize, SizesADocumentToExactPixelsStretchingItsDrawing) {
    struct Case {
        const char* text;
        const char* expected;  // null: refused
    };
    const Case cases[] = {
        {R"(<svg width="256" height="128" viewBox="0 0 256 128"><rect/></svg>)",
         R"(<svg width="30" height="70" preserveAspectRatio="none"   viewBox="0 0 256 128"><rect/></svg>)"},
        // Other attributes stay; the art's own size names the view box it lacks.
        {R"(<?xml version="1.0"?><svg stroke-width="3" width="8" height="4" preserveAspectRatio="xMidYMid"/>)",
         R"(<?xml version="1.0"?><svg width="30" height="70" preserveAspectRatio="none" viewBox="0 0 8.000000 4.000000" stroke-width="3"   />)"},
        {"plain words", nullptr},
        {R"(<svg stroke-width="3">)", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> sized = SvgSizedTo(c.text, 30, 70);
        ASSERT_EQ(sized.has_value(), c.expected != nullptr) << c.text;
        if (!sized) continue;
        EXPECT_EQ(*sized, c.expected);
        const std::optional<Vector2> size = ReadSvgSize(*sized);
        ASSERT_TRUE(size.has_value()) << *sized;
        EXPECT_EQ(*size, (Vector2{30.0f, 70.0f}));
    }
}

}  // namespace
