#pragma once
// SoftwareRaster: the engine's own drawing of textured triangles into 32-bit pixels, for frames
// drawn on the processor. SDL's software renderer scales upright pictures through a generic
// per-pixel blitter (and through a scratch picture of the whole scaled size when one reaches past
// the target's edge) and fills every other triangle pixel by pixel with barycentric arithmetic;
// here two triangles that make an upright rectangle are drawn row by row from a table of texture
// columns (a plain copy where a picture is shown at its own size), and any other triangle by
// spans between its edges. Sampling is nearest-texel at pixel centres, as before; a triangle's
// corner colours tint it (blended across it where they differ); blending is straight alpha over
// the target ("blend") or a copy ("opaque").

#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

// Pixels in ARGB order, one 32-bit word each; `pitch` in words.
struct RasterPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// What may be written: [x0, x1) x [y0, y1) in target pixels.
struct RasterClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class SoftwareRaster {
public:
    // Whether the first two triangles make an upright rectangle that covers every pixel of a
    // `width` x `height` target (then an opaque draw of them hides whatever was there).
    static bool FirstRectangleCovers(const SDL_Vertex* vertices, const int* indices, int indexCount, int width,
                                     int height);

    // Draws triangles (three indices each) from `texture` (null: flat colour) into `target`
    // within `clip`. `opaque`: the texels (or colour) replace what is there instead of blending.
    void Draw(const RasterPixels& target, const RasterClip& clip, const RasterPixels* texture,
              const SDL_Vertex* vertices, const int* indices, int indexCount, bool opaque);

private:
    struct Corner {
        float x, y, u, v;
    };
    // The rectangle of triangles `t0` and `t1` (indices of three each), when they make one.
    static bool AsRectangle(const SDL_Vertex* v, const int* t0, const int* t1, Corner& topLeft, Corner& bottomRight);
    void DrawRectangle(const Corner& topLeft, const Corner& bottomRight, SDL_Color color);
    void DrawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    RasterPixels _target;
    RasterClip _clip;
    const RasterPixels* _texture = nullptr;
    bool _opaque = false;
    std::vector<int> _columns;
};

}  // namespace engine
