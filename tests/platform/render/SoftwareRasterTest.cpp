// The engine's own raster: upright pictures (at their size, scaled, mirrored, clipped), triangles
// that share edges, blending against the straight-alpha formula, tints and bad triangles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/SoftwareRaster.h"

namespace engine {
namespace {

using Word = std::uint32_t;

// A pixel buffer that owns its words, stored row by row from the top. A word is 0xAARRGGBB, so the
// default fill is opaque black.
struct Picture {
    int width, height;
    std::vector<Word> words;
    Picture(int w, int h, Word fill = 0xff000000u) : width(w), height(h), words(static_cast<std::size_t>(w * h), fill) {}
    // A view into the vector, not a copy: the Picture must outlive it. Rows are packed without
    // padding, so the width serves for both middle values.
    RasterPixels pixels() { return {words.data(), width, width, height}; }
    // There is no range check. An x outside the row lands in a neighbouring row, so callers stay
    // within width and height.
    Word& at(int x, int y) { return words[static_cast<std::size_t>(y * width + x)]; }
};

// Colour comes last, unlike in SDL_Vertex, so that it can default to white, which leaves a texture
// untinted.
SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) { return {{x, y}, c, {u, v}}; }

// A quad as the batch sends it: corners 0-1-2-3 around the edge, triangles 0-1-2 and 0-2-3.
struct Quad {
    SDL_Vertex v[4];
    int indices[6] = {0, 1, 2, 0, 2, 3};
};

// Corners run clockwise from the top left, with y pointing down. Passing u0 greater than u1
// mirrors the picture. The indices keep their defaults from Quad.
Quad Upright(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1,
             SDL_Color c = {255, 255, 255, 255}) {
    return {{V(x0, y0, u0, v0, c), V(x1, y0, u1, v0, c), V(x1, y1, u1, v1, c), V(x0, y1, u0, v1, c)}};
}

// Shift 24 picks alpha, 16 red, 8 green and 0 blue.
int Channel(Word w, int shift) { return static_cast<int>((w >> shift) & 0xffu); }

// Straight alpha over, in real numbers.
Word Reference(Word d, Word s) {
    // d is the word already there and s the one drawn over it. Half-transparent white, 0x80ffffff,
    // over opaque black gives 255 x 128 / 255 = 128 per colour, hence 0xff808080.
    const double a = Channel(s, 24) / 255.0;
    Word out = 0;
    for (int shift : {0, 8, 16}) {
        out |= static_cast<Word>(std::lround(Channel(s, shift) * a + Channel(d, shift) * (1.0 - a))) << shift;
    }
    // Alpha is not weighted by itself as the colours are: 128 + 255 x 127 / 255 = 255, so an
    // opaque background stays opaque.
    out |= static_cast<Word>(std::lround(Channel(s, 24) + Channel(d, 24) * (1.0 - a))) << 24;
    return out;
}

// One step per channel is allowed for rounding in whole-number arithmetic. A failed ASSERT leaves
// only this helper, so the calling loop goes on to the next pixel.
void ExpectNear(Word got, Word want, int x, int y) {
    for (int shift : {0, 8, 16, 24}) {
        ASSERT_LE(std::abs(Channel(got, shift) - Channel(want, shift)), 1)
            << "at " << x << "," << y << " channel " << shift << ": " << std::hex << got << " vs " << want;
    }
}

// Multiplies channel by channel with 255 as one, alpha included: 200 tinted by 100 gives 78. The
// result is rounded before it is blended.
Word Tinted(Word s, SDL_Color t) {
    const auto mul = [](int c, int m) { return static_cast<Word>(std::lround(c * m / 255.0)); };
    return (mul(Channel(s, 24), t.a) << 24) | (mul(Channel(s, 16), t.r) << 16) | (mul(Channel(s, 8), t.g) << 8) |
           mul(Channel(s, 0), t.b);
}

TEST(SoftwareRasterTest, APictureAtItsOwnSizeBlendsEveryTexelOnceAsStraightAlpha) {
    // Texels of every alpha over a background of every colour, with run lengths that leave tails
    // after groups of four, plain and tinted.
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 100, 50, 180}})
    for (int width : {1, 3, 4, 37}) {
        Picture texture(width, 5), target(50, 8), background(50, 8);
        // A fixed seed per width makes the random texels the same in each run, so a failure can be
        // repeated.
        std::uint32_t seed = 12345u + static_cast<std::uint32_t>(width);
        const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        for (Word& w : texture.words) {
            w = next();
            if ((w & 3u) == 0u) w |= 0xff000000u;  // whole groups of opaque and clear texels too
            // The two lowest bits choose the kind of texel: 0 opaque, 1 clear, 2 and 3 leave the
            // random alpha. Setting alpha does not touch those bits, so both tests see the same
            // value.
            if ((w & 3u) == 1u) w &= 0x00ffffffu;
        }
        for (Word& w : target.words) w = next();
        // Draw blends in place, so the expected result needs a copy of what was there before.
        background.words = target.words;
        const Quad q = Upright(7.0f, 2.0f, 7.0f + static_cast<float>(width), 7.0f, 0, 0, 1, 1, tint);
        RasterPixels source = texture.pixels();
        SoftwareRaster().Draw(target.pixels(), {0, 0, 50, 8}, &source, q.v, q.indices, 6, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 50; ++x) {
                // The right and bottom edges are exclusive: width 4 covers columns 7 to 10, and
                // the rows are 2 to 6. Pixels outside are compared too, so a stray write fails.
                const bool inside = x >= 7 && x < 7 + width && y >= 2 && y < 7;
                const Word want =
                    inside ? Reference(background.at(x, y), Tinted(texture.at(x - 7, y - 2), tint)) : background.at(x, y);
                ExpectNear(target.at(x, y), want, x, y);
            }
        }
    }
}

TEST(SoftwareRasterTest, UprightPicturesTakeTheTexelUnderEachPixelCentre) {
    // 4x2 texels, each its own colour.
    Picture texture(4, 2);
    // Texels are numbered 1 to 8, row by row, which leaves 0 to mean a pixel that was not drawn.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) texture.at(x, y) = 0xff000000u | static_cast<Word>(y * 4 + x + 1);
    }
    struct Case {
        const char* name;
        Quad quad;
        RasterClip clip;
        std::vector<int> rows;  // expected texel number + 1 per pixel of the 10x4 target, 0 = untouched
    };
    // A pixel takes the texel under its centre. Doubled from x = 1, pixel 3 has its centre at 3.5,
    // which is (3.5 - 1) / 2 = 1.25, so texel 1, written as 2. A centre exactly on the left or top
    // edge counts as inside, one on the right or bottom edge does not: from 2.5 to 6.5, pixels 2
    // to 5 are drawn.
    const Case cases[] = {
        {"doubled", Upright(1, 0, 9, 4), {0, 0, 10, 4},
         {0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0,
          0, 5, 5, 6, 6, 7, 7, 8, 8, 0, 0, 5, 5, 6, 6, 7, 7, 8, 8, 0}},
        {"mirrored", Upright(0, 0, 4, 2, 1, 0, 0, 1), {0, 0, 10, 4},
         {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 8, 7, 6, 5, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"half a pixel off the grid", Upright(2.5f, 1.5f, 6.5f, 3.5f), {0, 0, 10, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0,
          0, 0, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"clipped and past the target's edges", Upright(-2, -1, 6, 3), {1, 0, 10, 2},
         {0, 2, 3, 3, 4, 4, 0, 0, 0, 0, 0, 6, 7, 7, 8, 8, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Picture target(10, 4, 0u);
        RasterPixels source = texture.pixels();
        // The last argument is the opaque flag: words are copied without blending, so the
        // comparison below can be exact.
        SoftwareRaster().Draw(target.pixels(), c.clip, &source, c.quad.v, c.quad.indices, 6, true);
        for (int i = 0; i < 40; ++i) {
            const Word want = c.rows[static_cast<std::size_t>(i)] ? 0xff000000u | static_cast<Word>(c.rows[static_cast<std::size_t>(i)]) : 0u;
            EXPECT_EQ(target.words[static_cast<std::size_t>(i)], want) << c.name << " at " << i % 10 << "," << i / 10;
        }
    }
}

// Triangles that share edges, in a half-transparent colour: a pixel drawn twice would be darker,
// a pixel left out would show the background.
TEST(SoftwareRasterTest, TrianglesSharingEdgesDrawEachPixelExactlyOnce) {
    const SDL_Color half{255, 255, 255, 128};
    struct Case {
        const char* name;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<SDL_Vertex> fan{V(20.3f, 19.7f, 0, 0, half)};
    std::vector<int> fanIndices;
    for (int k = 0; k < 7; ++k) {
        // The start angle of 0.1 keeps the spokes from running along a pixel row or column.
        const float angle = static_cast<float>(k) * 6.2831853f / 7.0f + 0.1f;
        fan.push_back(V(20.3f + 17.0f * std::cos(angle), 19.7f + 17.0f * std::sin(angle), 0, 0, half));
        // Vertex 0 is the centre and the rim is 1 to 7. The modulo closes the fan: for k = 6 the
        // triangle is 0, 7, 1.
        fanIndices.insert(fanIndices.end(), {0, 1 + k, 1 + (k + 1) % 7});
    }
    const Case cases[] = {
        {"a square turned by 30 degrees",
         {V(20, 5, 0, 0, half), V(33, 12.5f, 0, 0, half), V(25.5f, 25.5f, 0, 0, half), V(12.5f, 18, 0, 0, half)},
         {0, 1, 2, 0, 2, 3}},
        {"a fan of seven around an off-grid centre", fan, fanIndices},
    };
    for (const Case& c : cases) {
        Picture target(40, 40, 0xff000000u);
        SoftwareRaster().Draw(target.pixels(), {0, 0, 40, 40}, nullptr, c.vertices.data(), c.indices.data(),
                              static_cast<int>(c.indices.size()), false);
        // One pass gives 128 per colour; a second over it would give 192, so an exact comparison
        // tells them apart.
        const Word once = Reference(0xff000000u, 0x80ffffffu);
        int drawn = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Word w = target.at(x, y);
                // Untouched pixels are passed over here, so this loop finds double drawing but not
                // holes.
                if (w == 0xff000000u) continue;
                ++drawn;
                ASSERT_EQ(w, once) << c.name << ": pixel " << x << "," << y << " was drawn more than once";
            }
        }
        // The square has sides of about 15, so some 225 pixels, and the fan covers about 790.
        EXPECT_GT(drawn, 200) << c.name;
        // No hole inside: every pixel whose centre lies well inside was drawn.
        const int cx = static_cast<int>(c.vertices[0].position.x), cy = static_cast<int>(c.vertices[0].position.y);
        // Only the fan has its centre at vertex 0; the square has a corner there. The box reaches
        // less than 12 pixels from the centre, while the rim is never nearer than about 15.
        if (std::string(c.name).find("fan") != std::string::npos) {
            for (int y = cy - 8; y <= cy + 8; ++y) {
                for (int x = cx - 8; x <= cx + 8; ++x) EXPECT_EQ(target.at(x, y), once) << c.name << " hole at " << x << "," << y;
            }
        }
    }
}

TEST(SoftwareRasterTest, ATurnedPictureSamplesItsTexturePlane) {
    // A 2x2 texture on a square turned by 90 degrees: each quarter of the square shows one texel.
    Picture texture(2, 2);
    texture.at(0, 0) = 0xff0000aau;
    texture.at(1, 0) = 0xff0000bbu;
    texture.at(0, 1) = 0xff0000ccu;
    texture.at(1, 1) = 0xff0000ddu;
    // Texture's top-left at the square's top-right corner.
    const SDL_Vertex v[4] = {V(10, 0, 0, 0), V(10, 10, 1, 0), V(0, 10, 1, 1), V(0, 0, 0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Picture target(10, 10, 0u);
    RasterPixels source = texture.pixels();
    SoftwareRaster().Draw(target.pixels(), {0, 0, 10, 10}, &source, v, indices, 6, true);
    // Here u grows downwards and v grows to the left. The centre of pixel (8, 1) is (8.5, 1.5), so
    // u = 0.15 and v = 0.15, which is texel (0, 0).
    EXPECT_EQ(target.at(8, 1), 0xff0000aau);
    EXPECT_EQ(target.at(8, 8), 0xff0000bbu);
    EXPECT_EQ(target.at(1, 1), 0xff0000ccu);
    EXPECT_EQ(target.at(1, 8), 0xff0000ddu);
}

TEST(SoftwareRasterTest, TintsMultiplyAndFlatColoursFill) {
    Picture texture(2, 1);
    texture.at(0, 0) = 0xffffffffu;
    texture.at(1, 0) = 0xff808080u;
    Picture target(4, 2, 0xff000000u);
    const Quad tinted = Upright(0, 0, 2, 1, 0, 0, 1, 1, {255, 128, 0, 255});
    RasterPixels source = texture.pixels();
    SoftwareRaster raster;
    raster.Draw(target.pixels(), {0, 0, 4, 2}, &source, tinted.v, tinted.indices, 6, true);
    EXPECT_EQ(target.at(0, 0), 0xffff8000u);
    // Grey 0x80 keeps its red at 255, halves its green to 128 x 128 / 255 = 64 = 0x40, and loses
    // its blue.
    EXPECT_EQ(target.at(1, 0), 0xff804000u);
    const Quad flat = Upright(0, 1, 4, 2, 0, 0, 0, 0, {10, 20, 30, 255});
    // Without a source the vertex colour alone fills the area. Alpha 255 replaces the background
    // even though blending is on.
    raster.Draw(target.pixels(), {0, 0, 4, 2}, nullptr, flat.v, flat.indices, 6, false);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.at(x, 1), 0xff0a141eu);
}

TEST(SoftwareRasterTest, BadTrianglesDrawNothing) {
    const float nan = std::nanf("");
    const SDL_Vertex v[] = {V(0, 0, 0, 0), V(5, 5, 0, 0), V(10, 10, 0, 0),      // on one line
                            V(nan, 0, 0, 0), V(5, 5, 0, 0), V(0, 9, 0, 0),      // not a number
                            V(0, 0, 0, 0), V(1e30f, 0, 0, 0), V(0, 1e30f, 0, 0),  // an area beyond floats
                            V(2, 2, 0, 0), V(1e6f, 2, 0, 0), V(2, -1e6f, 0, 0)};  // far beyond the target
    // 14 indices make four triangles with two left over, which must be ignored and not read as a
    // fifth.
    const int indices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1};  // and a partial one at the end
    Picture target(12, 12, 0u);
    SoftwareRaster().Draw(target.pixels(), {0, 0, 12, 12}, nullptr, v, indices, 14, true);
    int drawn = 0;
    for (Word w : target.words) drawn += w != 0u ? 1 : 0;
    // The huge triangle covers part of the target (it is clipped, not refused); the others nothing.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (target.at(x, y) != 0u) {
                // The last triangle has its right angle at (2, 2) and reaches right and up, so
                // within the target it can touch only columns from 2 and rows 0 and 1.
                EXPECT_TRUE(x >= 2 && y < 2) << x << "," << y;
            }
        }
    }
    EXPECT_GT(drawn, 0);
}

// A frame redrawn in clipped parts must be the frame drawn whole: no texel or colour may depend on
// where a clip starts a row.
TEST(SoftwareRasterTest, DrawingInClippedPiecesGivesTheWholePicture) {
    Picture texture(37, 23);
    std::uint32_t seed = 99u;
    // Setting this bit keeps alpha at 64 or more, so no texel is clear and a wrongly chosen one
    // can show in the result.
    for (Word& w : texture.words) w = (seed = seed * 1664525u + 1013904223u) | 0x40000000u;
    RasterPixels source = texture.pixels();
    // A turned, stretched picture, a shaded triangle reaching off the target and an upright one.
    const std::vector<SDL_Vertex> v{
        V(13.3f, 4.1f, 0, 0), V(91.7f, 21.9f, 1, 0), V(70.2f, 88.6f, 1, 1), V(-8.4f, 63.0f, 0, 1),
        V(-30.0f, 10.0f, 0.1f, 0.2f, {255, 0, 0, 200}), V(60.0f, -20.0f, 0.9f, 0.1f, {0, 255, 0, 90}),
        V(40.0f, 95.0f, 0.5f, 0.9f, {0, 0, 255, 255}),
        V(5.5f, 70.5f, 0, 0), V(52.5f, 70.5f, 1, 0), V(52.5f, 95.5f, 1, 1), V(5.5f, 95.5f, 0, 1)};
    // Three shapes go in one call: the turned picture (0 to 3), the shaded triangle (4 to 6) and
    // the upright picture (7 to 10). They overlap, so their order matters as well.
    const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10};
    for (bool opaque : {false, true}) {
        Picture whole(80, 90, 0xff203040u), pieces(80, 90, 0xff203040u);
        SoftwareRaster raster;
        raster.Draw(whole.pixels(), {0, 0, 80, 90}, &source, v.data(), indices.data(), 15, opaque);
        // Clips exclude their right and bottom edges, so the tiles meet without overlap; an
        // overlap would blend twice. Neither 13 divides 80 nor 17 divides 90, so the last tiles
        // reach past the target, to 91 and 102.
        for (int y0 = 0; y0 < 90; y0 += 17) {
            for (int x0 = 0; x0 < 80; x0 += 13) {
                raster.Draw(pieces.pixels(), {x0, y0, x0 + 13, y0 + 17}, &source, v.data(), indices.data(), 15, opaque);
            }
        }
        for (int y = 0; y < 90; ++y) {
            // No rounding step is allowed here, since parts redrawn on their own must not leave a
            // visible seam.
            for (int x = 0; x < 80; ++x) ASSERT_EQ(pieces.at(x, y), whole.at(x, y)) << x << "," << y << " opaque " << opaque;
        }
    }
}

TEST(SoftwareRasterTest, CornersOfDifferentColoursBlendAcrossTheTriangle) {
    const SDL_Vertex v[] = {V(0, 0, 0, 0, {255, 0, 0, 255}), V(60, 0, 0, 0, {0, 255, 0, 255}),
                            V(0, 60, 0, 0, {0, 0, 255, 255})};
    const int indices[] = {0, 1, 2};
    Picture target(60, 60, 0u);
    SoftwareRaster().Draw(target.pixels(), {0, 0, 60, 60}, nullptr, v, indices, 3, true);
    // Colours are weighted by the nearness of each corner at the pixel's centre. At (58, 0) green
    // weighs 58.5 / 60 = 0.975, so 249. The allowance of 6 covers small differences, such as red
    // at (20, 20), which works out at 81.
    const auto expect = [&](int x, int y, int r, int g, int b) {
        const Word w = target.at(x, y);
        EXPECT_NEAR(Channel(w, 16), r, 6) << x << "," << y;
        EXPECT_NEAR(Channel(w, 8), g, 6) << x << "," << y;
        EXPECT_NEAR(Channel(w, 0), b, 6) << x << "," << y;
    };
    expect(0, 0, 253, 2, 2);
    expect(58, 0, 4, 249, 2);
    expect(0, 58, 4, 2, 249);
    expect(20, 20, 87, 87, 87);
    // The long edge is where x + y = 60, and this pixel's centre sums to 81.
    EXPECT_EQ(target.at(40, 40), 0u);  // beyond the long edge
}

}  // namespace
}  // namespace engine
