#pragma once
// SpriteSlices: the nine-slice grid of a bordered sprite laid over a rectangle. Its corners keep
// the border's size (in the rectangle's units), unless the rectangle is too small for two of them,
// when all four shrink alike (keeping their shape); the edges between them stretch along one axis
// and the centre along both.

#include <SDL_render.h>

#include <cmath>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace engine {

struct SpriteSlices {
    // Grid lines from the left and from the bottom (y up), and their texture coordinates.
    float x[4] = {};
    float y[4] = {};
    float u[4] = {};
    float v[4] = {};

    // `unitsPerArt`: the rectangle's units per art unit (the size one art unit is shown at).
    static SpriteSlices Make(const Sprite& sprite, Rect rect, float unitsPerArt);

    // Appends the 16 grid points (mapped by `toPixels`, coloured `color`) and the triangles of
    // the slices that are not empty, indexed from the first of the new points.
    template <class ToPixels>
    void Append(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Color color, ToPixels toPixels) const {
        const int base = static_cast<int>(vertices.size());
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                // On whole pixels: each slice is then copied to exactly the pixels its
                // neighbours leave, with no hairline gap between them.
                const Vector2 p = toPixels(Vector2{x[col], y[row]});
                vertices.push_back(SDL_Vertex{{std::round(p.x), std::round(p.y)}, color, {u[col], v[row]}});
            }
        }
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Empty slices (a pill's middle row) are left out: the software renderer copies
                // each pair of triangles that makes a rectangle as one picture, and a lone empty
                // pair would put every later pair out of step.
                if (!(x[col + 1] > x[col]) || !(y[row + 1] > y[row])) continue;
                // From the top-left corner as drawn (y up here, down on the screen), the order
                // in which that renderer recognises a rectangle.
                const int a = base + row * 4 + col;
                const int quad[6] = {a + 4, a + 5, a + 1, a + 4, a + 1, a};
                indices.insert(indices.end(), quad, quad + 6);
            }
        }
    }
};

}  // namespace engine
