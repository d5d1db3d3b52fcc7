/*
 * Replaces a mesh's arrays whole and raises its version with each change; lengths and indices are
 * not checked against each other here.
 */
#include "platform/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector2> vertices) {
    _vertices = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    _uvs = std::move(uvs);
    ++_version;
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    ++_version;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    _triangles = std::move(triangles);
    ++_version;
}

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    // Resets the bounds too, and raises the version once for all four arrays.
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
    } else {
        // Seeded with a real vertex, so nothing else widens the box.
        _bounds = Rect::FromMinMax(_vertices.front(), _vertices.front());
        for (const Vector2& v : _vertices) _bounds.Encapsulate(v);
    }
    ++_version;
}

}  // namespace engine
