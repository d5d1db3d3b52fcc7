#pragma once
// SoftwareTriangles: keeps the triangles handed to SDL's software renderer inside what its
// rasteriser can work out. It does its texture lookups in 32-bit integers (a texel coordinate
// times twice the triangle's area in half pixels), so a large textured triangle overflows and
// reads outside its texture; a huge triangle of any kind overflows its edge sums. Such triangles
// are cut into smaller ones that give the same picture; pieces wholly outside the target are
// dropped. Two triangles the renderer copies as one upright rectangle are left alone: that copy
// has no such limit and is much faster.

#include <SDL_render.h>

#include <vector>

namespace engine {

class SoftwareTriangles {
public:
    // A texture of texW x texH pixels (0 x 0: none) drawn into a target of targetW x targetH.
    // True when some triangle had to be cut: then vertices() and indices() hold the list to draw
    // instead. False: the list given is safe as it is.
    bool Prepare(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int texW, int texH,
                 int targetW, int targetH);

    const std::vector<SDL_Vertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

    // Whether the software renderer can draw this triangle as it is.
    static bool IsSafe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH);

private:
    void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    void Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<char> _asRectangle;
    int _texW = 0;
    int _texH = 0;
    float _targetW = 0.0f;
    float _targetH = 0.0f;
};

}  // namespace engine
