/*
 * Turns a mesh into a flat list of corners, three per triangle, and draws that list under the
 * object's transform and tint. Preparing runs at the start of each draw but returns at once unless
 * the mesh, its version or the presence of a texture has changed. With a texture, triangles are
 * cut so that each piece lies in one repeat, with coordinates inside 0..1. The prepared corners
 * stay in local space and untinted, so moving or fading the object needs no new cutting.
 */
#include "platform/render/MeshRenderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer, [](auto& type) {
    type.Base(TypeTag<Renderer>{});
    MeshRenderer::DescribeFields(type);
});
namespace {

// A triangle spread over more texture repeats than this is drawn clamped instead of cut up.
constexpr int MAX_CELLS_PER_TRIANGLE = 1024;

}  // namespace

// Defined here, where SDL_Vertex is complete: the header only declares it, and the vector member
// needs its size to be destroyed.
MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMesh(MeshHandle mesh) {
    _mesh = std::move(mesh);
    // Makes the next Prepare rebuild, even if the new mesh has the old one's address and version.
    _preparedMesh = nullptr;
}

void MeshRenderer::SetTexture(TextureHandle texture) {
    _texture = std::move(texture);
    _preparedMesh = nullptr;
}

bool MeshRenderer::GetWorldBounds(Rect& out) const {
    // Nothing to show: no full triple of indices, or a tint that is wholly transparent. Vertex
    // colours are not looked at.
    if (!_mesh || _mesh->triangles().size() < 3 || color.a <= 0.0f) return false;
    out = _mesh->bounds().Transformed(transform()->localToWorld());
    return true;
}

std::size_t MeshRenderer::preparedTriangleCount() {
    Prepare();
    return _prepared.size() / 3;
}

void MeshRenderer::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    // Without a texture the coordinates have no effect, so there is nothing to cut.
    if (!_preparedTextured) {
        _prepared.insert(_prepared.end(), {a, b, c});
        return;
    }
    const float uMin = std::min({a.uv.x, b.uv.x, c.uv.x});
    const float uMax = std::max({a.uv.x, b.uv.x, c.uv.x});
    const float vMin = std::min({a.uv.y, b.uv.y, c.uv.y});
    const float vMax = std::max({a.uv.y, b.uv.y, c.uv.y});
    const int i0 = static_cast<int>(std::floor(uMin));
    const int j0 = static_cast<int>(std::floor(vMin));
    // At least one cell, even when all three corners share a whole coordinate: u = 2 throughout
    // gives cells 2 to 3. A span of 0.25 to 2.5 gives 0 to 3, three columns.
    const int i1 = std::max(i0 + 1, static_cast<int>(std::ceil(uMax)));
    const int j1 = std::max(j0 + 1, static_cast<int>(std::ceil(vMax)));
    const auto shifted = [](Corner k, int i, int j) {
        // Moves a coordinate into its cell: u = 2.25 in column 2 becomes 0.25. The clamp absorbs
        // rounding left by the cut and, for a triangle kept whole over many cells, holds
        // everything past the first cell at its edge.
        k.uv = {Clamp01(k.uv.x - static_cast<float>(i)), Clamp01(k.uv.y - static_cast<float>(j))};
        return k;
    };
    if ((i1 - i0) * (j1 - j0) > MAX_CELLS_PER_TRIANGLE) {
        _prepared.insert(_prepared.end(), {shifted(a, i0, j0), shifted(b, i0, j0), shifted(c, i0, j0)});
        return;
    }
    // Already inside one repeat: shifted as it is, without the cost of clipping.
    if (i1 - i0 == 1 && j1 - j0 == 1) {
        _prepared.insert(_prepared.end(), {shifted(a, i0, j0), shifted(b, i0, j0), shifted(c, i0, j0)});
        return;
    }
    // Cut the triangle into the parts that lie in each repeat of the texture.
    std::vector<Corner> polygon;
    // Clipping writes here and then swaps with `polygon`, so both keep their memory from one cell
    // to the next.
    std::vector<Corner> clipped;
    const auto lerp = [](const Corner& p, const Corner& q, float t) {
        return Corner{Vector2::Lerp(p.position, q.position, t), Vector2::Lerp(p.uv, q.uv, t),
                      Color::Lerp(p.color, q.color, t)};
    };
    // Keeps the part where sign * (uv[axis] - edge) >= 0.
    const auto clip = [&](int axis, float edge, float sign) {
        clipped.clear();
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Corner& p = polygon[k];
            const Corner& q = polygon[(k + 1) % polygon.size()];
            const float dp = sign * ((axis == 0 ? p.uv.x : p.uv.y) - edge);
            const float dq = sign * ((axis == 0 ? q.uv.x : q.uv.y) - edge);
            if (dp >= 0.0f) clipped.push_back(p);
            // The side crosses the edge, so a corner is added there. Distances 0.5 and -1.5 give t
            // = 0.25; as exactly one of them is negative, the divisor is never zero.
            if ((dp >= 0.0f) != (dq >= 0.0f)) clipped.push_back(lerp(p, q, dp / (dp - dq)));
        }
        polygon.swap(clipped);
    };
    for (int i = i0; i < i1; ++i) {
        for (int j = j0; j < j1; ++j) {
            // Each cell starts again from the whole triangle, and four clips leave the part inside
            // it.
            polygon = {a, b, c};
            clip(0, static_cast<float>(i), 1.0f);
            clip(0, static_cast<float>(i + 1), -1.0f);
            clip(1, static_cast<float>(j), 1.0f);
            clip(1, static_cast<float>(j + 1), -1.0f);
            // The clipped part is convex, so a fan from its first corner covers it: five corners
            // make three triangles. A cell the triangle misses leaves fewer than three and adds
            // nothing.
            for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
                _prepared.insert(_prepared.end(),
                                 {shifted(polygon[0], i, j), shifted(polygon[k], i, j), shifted(polygon[k + 1], i, j)});
            }
        }
    }
}

void MeshRenderer::Prepare() {
    const bool textured = _texture != nullptr;
    // A null mesh never matches, so it goes on to empty the list and nothing stays drawn from the
    // mesh before.
    if (_mesh.get() == _preparedMesh && _mesh && _mesh->version() == _preparedVersion && textured == _preparedTextured) {
        return;
    }
    _prepared.clear();
    _preparedMesh = _mesh.get();
    _preparedTextured = textured;
    if (!_mesh) return;
    _preparedVersion = _mesh->version();
    const Mesh& mesh = *_mesh;
    const auto& vertices = mesh.vertices();
    const auto& uvs = mesh.uvs();
    const auto& colors = mesh.colors();
    const auto& triangles = mesh.triangles();
    const std::string where = gameObject() ? gameObject()->Path() : std::string("a mesh renderer");
    if (!uvs.empty() && uvs.size() != vertices.size()) {
        Log::Warning("[MeshRenderer] Mesh {0} on {1}: {2} uvs for {3} vertices; uvs ignored", mesh.name, where,
                     uvs.size(), vertices.size());
    }
    if (!colors.empty() && colors.size() != vertices.size()) {
        Log::Warning("[MeshRenderer] Mesh {0} on {1}: {2} colours for {3} vertices; drawn white", mesh.name, where,
                     colors.size(), vertices.size());
    }
    // Without usable coordinates each corner gets (0, 0), which AddTriangle passes through uncut.
    const bool useUVs = uvs.size() == vertices.size();
    const bool useColors = colors.size() == vertices.size();
    std::size_t skipped = 0;
    // Written as a sum because the size is unsigned: size - 2 would wrap for an empty list. Seven
    // indices give two triangles and one left over.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Corner corners[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int index = triangles[t + static_cast<std::size_t>(k)];
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
                valid = false;
                break;
            }
            const auto i = static_cast<std::size_t>(index);
            corners[k] = {vertices[i], useUVs ? uvs[i] : Vector2{}, useColors ? colors[i] : Color::White()};
        }
        if (!valid) {
            ++skipped;
            continue;
        }
        AddTriangle(corners[0], corners[1], corners[2]);
    }
    if (skipped > 0 || triangles.size() % 3 != 0) {
        Log::Warning("[MeshRenderer] Mesh {0} on {1}: {2} triangles name vertices that do not exist, {3} indices "
                     "left over; those are not drawn",
                     mesh.name, where, skipped, triangles.size() % 3);
    }
}

void MeshRenderer::Draw(DrawContext& context) {
    Prepare();
    if (_prepared.empty()) return;
    // Applies the object's transform first, then the view's, to corners held in local space.
    const Matrix2D m = context.worldToPixels * transform()->localToWorld();
    _scratch.resize(_prepared.size());
    bool opaque = true;
    for (std::size_t i = 0; i < _prepared.size(); ++i) {
        const Corner& k = _prepared[i];
        const Vector2 p = m.Apply(k.position);
        const Color c{k.color.r * color.r, k.color.g * color.g, k.color.b * color.b, k.color.a * color.a};
        _scratch[i] = SDL_Vertex{{p.x, p.y}, ToSDLColor(c), {k.uv.x, k.uv.y}};
        // Tested after conversion to bytes, so it goes by the alpha that is really drawn; one
        // corner below 255 is enough to clear it.
        opaque = opaque && _scratch[i].color.a == 255;
    }
    // Corners are not shared, so the indices just count up and depend on nothing but how many
    // there are.
    if (_scratchIndices.size() != _prepared.size()) {
        _scratchIndices.resize(_prepared.size());
        for (std::size_t i = 0; i < _scratchIndices.size(); ++i) _scratchIndices[i] = static_cast<int>(i);
    }
    SDL_Texture* texture = _texture ? _texture->Get() : nullptr;
    // Full vertex alpha is not enough: the texture itself may let the background through.
    if (_texture && !_texture->isOpaque()) opaque = false;
    context.batch.AddTriangles(texture, _scratch.data(), static_cast<int>(_scratch.size()), _scratchIndices.data(),
                               static_cast<int>(_scratchIndices.size()), opaque);
}

}  // namespace engine
