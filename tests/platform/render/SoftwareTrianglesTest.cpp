// SDL's software renderer overflows on large textured triangles; every triangle the batch sends
// it must be one it can rasterise, drawing the same picture.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/SoftwareTriangles.h"

using namespace engine;

namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};

// A quad as the batch adds one: corners around the edge, triangles 0-1-2 and 0-2-3.
struct Quad {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
};

Quad MakeQuad(float x, float y, float size, float skew = 0.0f) {
    return {{{{x, y}, WHITE, {0.0f, 0.0f}},
             {{x + size, y + skew}, WHITE, {1.0f, 0.0f}},
             {{x + size, y + size}, WHITE, {1.0f, 1.0f}},
             {{x, y + size}, WHITE, {0.0f, 1.0f}}}};
}

TEST(SoftwareTriangles, OnlyTrianglesTheRendererCannotRasteriseAreCut) {
    struct Case {
        const char* name;
        Quad quad;
        int texture;  // square side in pixels; 0 = untextured
        bool cut;
    };
    Quad farCorner = MakeQuad(100.0f, 100.0f, 200.0f, 0.5f);
    farCorner.vertices[2].position = {3.0e7f, 2.0e7f};
    const Case cases[] = {
        {"a small textured quad", MakeQuad(10.0f, 10.0f, 300.0f, 0.5f), 512, false},
        // The intro's logo on a tablet: 1132 texels drawn 690 pixels wide, a hair off upright.
        {"a large, slightly turned textured quad", MakeQuad(1021.0f, 498.4f, 690.0f, 0.001f), 1132, true},
        {"the same quad upright (copied as a rectangle)", MakeQuad(1021.0f, 498.0f, 690.0f), 1132, false},
        {"an untextured quad of ordinary size", MakeQuad(0.0f, 0.0f, 2000.0f, 0.5f), 0, false},
        {"an untextured quad with a corner far outside", farCorner, 0, true},
    };
    SoftwareTriangles guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool cut = guard.Prepare(c.quad.vertices, c.quad.indices, c.texture, c.texture, 2732, 2048);
        EXPECT_EQ(cut, c.cut);
        if (!cut) continue;
        ASSERT_FALSE(guard.indices().empty());
        for (std::size_t i = 0; i + 2 < guard.indices().size(); i += 3) {
            const auto& v = guard.vertices();
            const SDL_Vertex& a = v[static_cast<std::size_t>(guard.indices()[i])];
            const SDL_Vertex& b = v[static_cast<std::size_t>(guard.indices()[i + 1])];
            const SDL_Vertex& d = v[static_cast<std::size_t>(guard.indices()[i + 2])];
            EXPECT_TRUE(SoftwareTriangles::IsSafe(a, b, d, c.texture, c.texture));
        }
    }
}

class SoftwareDrawing : public HeadlessFixture<1800, 1300> {};

// Before the cut this read outside the texture and crashed the game on large screens.
TEST_F(SoftwareDrawing, ALargeTurnedTexturedQuadDrawsItsPicture) {
    SDL_Renderer* renderer = backend->renderer();
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1132, 1132, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    // The right half green, so a texture lookup that goes wrong shows.
    const SDL_Rect right{566, 0, 566, 1132};
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    ASSERT_NE(texture, nullptr);

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawBatch batch;
    batch.Begin(renderer);
    const Quad quad = MakeQuad(1021.0f, 498.4f, 690.0f, 0.001f);
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = quad.vertices[static_cast<std::size_t>(i)];
    batch.AddQuad(texture, corners);
    batch.Flush();
    SDL_RenderPresent(renderer);
    EXPECT_GE(batch.drawCalls(), 1);
    EXPECT_TRUE(render_test::ColorNear(backend->ReadPixel(1100, 600), 0, 0, 255));
    EXPECT_TRUE(render_test::ColorNear(backend->ReadPixel(1600, 1100), 0, 255, 0));
    EXPECT_TRUE(render_test::ColorNear(backend->ReadPixel(1000, 600), 0, 0, 0));
    SDL_DestroyTexture(texture);
}

}  // namespace
