#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"

using namespace engine;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

// The memory budget of the texture cache, drawn headless on 400x200 pixels (100 pixels per world
// unit): pictures nothing draws for a while are let go and made again when next drawn.
class RenderTextureMemory : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        TextureCache::Get().SetMemoryBudget(0);
    }
    void TearDown() override {
        TextureCache::Get().SetMemoryBudget(TextureCache::DEFAULT_MEMORY_BUDGET);
        RenderFixture::TearDown();
    }

    static void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    static std::size_t BytesOf(const SpriteRenderer* r) {
        const TextureHandle& texture = r->sprite()->texture();
        return static_cast<std::size_t>(texture->pixelWidth()) * static_cast<std::size_t>(texture->pixelHeight()) * 4;
    }
    static bool Realized(const SpriteRenderer* r) { return r->sprite()->texture()->isRealized(); }

    // A surface texture (as text is) of two colours, left and right, 100 art units per world unit.
    static SpriteHandle TwoColours(int width, int height, SDL_Color left, SDL_Color right) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect half{0, 0, width / 2, height};
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, left.r, left.g, left.b, 255));
        half.x = width / 2;
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, right.r, right.g, right.b, 255));
        TextureHandle texture = Texture::FromSurface(surface, "two colours");
        SDL_FreeSurface(surface);
        return Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    }

    std::vector<SDL_Color> Pixels() const {
        std::vector<SDL_Color> out;
        for (int y = 0; y < HEIGHT; y += 7) {
            for (int x = 0; x < WIDTH; x += 7) out.push_back(Pixel(x, y));
        }
        return out;
    }
};

bool SamePixels(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    }
    return true;
}

TEST_F(RenderTextureMemory, OverTheBudgetTheLeastRecentlyDrawnGoFirstAndNeverWhatTheLastFrameDrew) {
    TextureCache& cache = TextureCache::Get();
    MakeCamera(1.0f);
    ASSERT_EQ(cache.realizedBytes(), 0u);
    SpriteRenderer* oldest = MakeSprite("Oldest", Sprite::Load(DataPath("white.svg")), {-1.5f, 0.0f, 0.0f});
    SpriteRenderer* older = MakeSprite("Older", Sprite::Load(DataPath("quarters.svg")), {-0.5f, 0.0f, 0.0f});
    SpriteRenderer* shown = MakeSprite("Shown", Sprite::Load(DataPath("star.svg")), {0.5f, 0.0f, 0.0f});
    SpriteRenderer* late = MakeSprite("Late", Sprite::Load(DataPath("badge.svg")), {1.5f, 0.0f, 0.0f});
    const std::size_t total = BytesOf(oldest) + BytesOf(older) + BytesOf(shown) + BytesOf(late);
    EXPECT_EQ(cache.realizedBytes(), 0u) << "loaded, not drawn: no memory yet";
    Frame();
    EXPECT_EQ(cache.realizedBytes(), total);

    oldest->gameObject()->SetActive(false);
    RunFor(1.0f);
    older->gameObject()->SetActive(false);
    RunFor(TextureCache::IDLE_SECONDS + 1.0f);
    EXPECT_TRUE(Realized(oldest) && Realized(older)) << "no budget: nothing is let go";

    // One picture over: only the one undrawn the longest goes.
    cache.SetMemoryBudget(total - 1);
    Frame();
    EXPECT_FALSE(Realized(oldest));
    EXPECT_TRUE(Realized(older));
    EXPECT_EQ(cache.realizedBytes(), total - BytesOf(oldest));

    // Far over: every idle one goes, and what this frame drew stays however far over it is.
    cache.SetMemoryBudget(1);
    Frame();
    EXPECT_FALSE(Realized(older));
    EXPECT_TRUE(Realized(shown) && Realized(late));
    EXPECT_EQ(cache.realizedBytes(), BytesOf(shown) + BytesOf(late));

    // Frames longer than the idle time (a pause, a hitch) do not make the last frame's pictures
    // idle; they go once they have been undrawn for two frames and that long.
    World::Get().RunFrame(2.0f * TextureCache::IDLE_SECONDS);
    late->gameObject()->SetActive(false);
    World::Get().RunFrame(2.0f * TextureCache::IDLE_SECONDS);
    EXPECT_TRUE(Realized(late));
    RunFor(TextureCache::IDLE_SECONDS + 1.0f);
    EXPECT_FALSE(Realized(late));
    EXPECT_TRUE(Realized(shown));
    EXPECT_EQ(cache.realizedBytes(), BytesOf(shown));

    // What was let go is made again when drawn; destroyed textures leave the total.
    oldest->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(Realized(oldest));
    EXPECT_EQ(cache.realizedBytes(), BytesOf(shown) + BytesOf(oldest));
    World::Get().Reset();
    EXPECT_EQ(cache.realizedBytes(), 0u);
}

TEST_F(RenderTextureMemory, ALetGoPictureIsDrawnAgainPixelForPixel) {
    struct Case {
        const char* name;
        SpriteHandle (*make)();
    };
    const Case cases[] = {
        {"art file", [] { return Sprite::Load(DataPath("quarters.svg")); }},
        {"surface", [] { return TwoColours(100, 60, {255, 0, 0, 255}, {0, 0, 255, 255}); }},
    };
    for (const Case& c : cases) {
        World::Get().Reset();
        MakeCamera(1.0f);
        SpriteRenderer* r = MakeSprite("Picture", c.make(), {0.3f, -0.2f, 0.0f});
        r->transform()->SetRotation(20.0f);  // edges drawn between pixels, so a blurrier copy shows
        Frame();
        const std::vector<SDL_Color> before = Pixels();

        TextureCache::Get().SetMemoryBudget(1);
        r->gameObject()->SetActive(false);
        RunFor(TextureCache::IDLE_SECONDS + 1.0f);
        ASSERT_FALSE(Realized(r)) << c.name;
        r->gameObject()->SetActive(true);
        Frame();
        EXPECT_TRUE(Realized(r)) << c.name;
        EXPECT_FALSE(r->sprite()->texture()->isPlaceholder()) << c.name;
        EXPECT_TRUE(SamePixels(Pixels(), before)) << c.name;
        TextureCache::Get().SetMemoryBudget(0);
    }
}

TEST_F(RenderTextureMemory, TheLowMemorySignalLetsGoOfEverythingTheLastFrameDidNotDraw) {
    TextureCache& cache = TextureCache::Get();
    MakeCamera(1.0f);
    LogCapture log;
    SpriteRenderer* shown = MakeSprite("Shown", Sprite::Load(DataPath("white.svg")));
    // 1024x512 pixels: two megabytes.
    SpriteRenderer* hidden = MakeSprite("Hidden", TwoColours(1024, 512, {0, 200, 0, 255}, {200, 200, 0, 255}));
    SpriteRenderer* broken = MakeSprite("Broken", Sprite::Load(DataPath("broken.svg")));
    Frame();
    ASSERT_TRUE(Realized(hidden) && Realized(broken));
    hidden->gameObject()->SetActive(false);
    broken->gameObject()->SetActive(false);
    Frame();  // drawn one frame ago, not in the last: no idle time is waited for

    SDL_Event event{};
    event.type = SDL_APP_LOWMEMORY;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    backend->PollEvents();
    EXPECT_FALSE(Realized(hidden));
    EXPECT_TRUE(Realized(shown));
    EXPECT_TRUE(Realized(broken)) << "the placeholder is never let go";
    EXPECT_EQ(cache.realizedBytes(), BytesOf(shown));
    EXPECT_EQ(log.Count("[TextureCache] Low memory:"), 1u);
    EXPECT_EQ(log.Count("[TextureCache] Low memory: released 1 textures, 2.0 MB"), 1u);
    Frame();
    EXPECT_EQ(log.Count("[TextureCache] Low memory:"), 1u);
}

}  // namespace
