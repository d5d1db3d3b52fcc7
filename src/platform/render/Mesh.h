#pragma once
// Mesh: triangles for procedural shapes (ground pieces, blobs): vertices in the owner's local
// space, optional texture coordinates and vertex colours, and triangles as index triples.
// Shared by handle; every change bumps a version so that renderers rebuild what they cached.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Rect.h"

namespace engine {

class Mesh;
using MeshHandle = std::shared_ptr<Mesh>;

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name(std::move(name)) {}
    static MeshHandle Create(std::string name = "Mesh") { return std::make_shared<Mesh>(std::move(name)); }

    std::string name;

    const std::vector<Vector2>& vertices() const { return _vertices; }
    // Texture coordinates, one per vertex, (0, 0) at the texture's top-left; values beyond 0..1
    // repeat the texture.
    const std::vector<Vector2>& uvs() const { return _uvs; }
    // One per vertex; empty means white.
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<int>& triangles() const { return _triangles; }

    void SetVertices(std::vector<Vector2> vertices);
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    // Gives every vertex the same colour.
    void SetColor(Color color) { SetColors(std::vector<Color>(_vertices.size(), color)); }
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    // Local bounds of the vertices; kept current by SetVertices.
    const Rect& bounds() const { return _bounds; }
    void RecalculateBounds();

    std::uint32_t version() const { return _version; }

private:
    std::vector<Vector2> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Rect _bounds;
    std::uint32_t _version = 1;
};

}  // namespace engine
