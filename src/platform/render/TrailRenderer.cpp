/*
 * Records where the object has been and draws the record as a ribbon of triangles. LateUpdate
 * removes expired points from the front of _points and appends new ones at the back, so the queue
 * stays oldest first; GetWorldBounds and Draw read it without changing it. Draw rebuilds the
 * centre line, vertices and indices on every call, in member buffers that keep their capacity
 * between frames.
 */
#include "platform/render/TrailRenderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TrailRenderer, [](auto& type) {
    type.Base(TypeTag<Renderer>{})
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("sprite", &TrailRenderer::sprite)
        .Method("Clear", &TrailRenderer::Clear);
});

// Defined here, where SDL_Vertex is a complete type: the header forward-declares it, which is not
// enough to destroy the _vertices member.
TrailRenderer::TrailRenderer() = default;
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    while (!_points.empty() && now - _points.front().birth > time) _points.pop_front();
    if (!emitting) return;
    const Vector2 head = transform()->position().XY();
    if (_points.empty() || Vector2::Distance(head, _points.back().position) >= minVertexDistance) {
        _points.push_back({head, now});
    }
}

bool TrailRenderer::GetWorldBounds(Rect& out) const {
    if (_points.empty()) return false;
    out = Rect::FromMinMax(_points.front().position, _points.front().position);
    for (const Point& p : _points) out.Encapsulate(p.position);
    out.Encapsulate(transform()->position().XY());
    // The ribbon reaches half its width to either side of the line. Widths of 1 and 0 give a reach
    // of 0.5, so the box grows by 0.5 on each side.
    const float reach = 0.5f * std::max(std::fabs(startWidth), std::fabs(endWidth));
    out = {out.x - reach, out.y - reach, out.width + 2.0f * reach, out.height + 2.0f * reach};
    return true;
}

void TrailRenderer::Draw(DrawContext& context) {
    const float now = Time::time();
    const float life = time > 0.0f ? time : 1e-3f;
    // The ribbon runs from the tail (oldest point) to the head (where the object is now).
    std::vector<CentrePoint>& line = _centreLine;
    line.clear();
    for (const Point& p : _points) line.push_back({p.position, Clamp01((now - p.birth) / life)});
    const Vector2 head = transform()->position().XY();
    // The live head has age 0. It is left out when it coincides with the last point, since that
    // segment would have no direction.
    if (emitting && (line.empty() || Vector2::Distance(head, line.back().position) > 1e-5f)) line.push_back({head, 0.0f});
    if (line.size() < 2) return;

    SDL_Texture* texture = nullptr;
    Vector2 uv0{0.0f, 0.0f}, uv1{0.0f, 0.0f};
    if (sprite) {
        texture = sprite->texture()->Get();
        uv0 = sprite->uvMin();
        uv1 = sprite->uvMax();
    }
    _vertices.clear();
    _indices.clear();
    Vector2 lastNormal{0.0f, 1.0f};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector2 before = line[i > 0 ? i - 1 : i].position;
        const Vector2 after = line[i + 1 < line.size() ? i + 1 : i].position;
        const Vector2 d = after - before;
        const float length = d.Length();
        // Perpendicular to the line through both neighbours (an end point uses itself for the
        // missing one): d = (2, 0) gives (0, 1). Coinciding neighbours reuse the previous normal,
        // which avoids dividing by zero.
        const Vector2 normal = length > 1e-6f ? Vector2{-d.y / length, d.x / length} : lastNormal;
        lastNormal = normal;
        const float t = line[i].t;
        const float half = 0.5f * Lerp(startWidth, endWidth, t);
        const SDL_Color c = ToSDLColor(colorGradient.Evaluate(t));
        const float u = Lerp(uv1.x, uv0.x, t);
        const SDL_FPoint left = context.ToPixels(line[i].position + normal * half);
        const SDL_FPoint right = context.ToPixels(line[i].position - normal * half);
        _vertices.push_back(SDL_Vertex{left, c, {u, uv0.y}});
        _vertices.push_back(SDL_Vertex{right, c, {u, uv1.y}});
        if (i + 1 < line.size()) {
            const int k = static_cast<int>(2 * i);
            // Two triangles join this pair of vertices to the next pair; i = 1 gives 2, 3, 4 and
            // 4, 3, 5.
            _indices.insert(_indices.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
        }
    }
    context.batch.AddTriangles(texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                               static_cast<int>(_indices.size()));
}

}  // namespace engine
