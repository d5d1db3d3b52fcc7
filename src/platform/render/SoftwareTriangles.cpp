#include "platform/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Half of the 32-bit range: rounding positions to whole half pixels moves the area a little.
constexpr double PRODUCT_LIMIT = 1073741824.0;
// Edge sums stay far inside 32 bits for triangles up to this many pixels across.
constexpr float MAX_EXTENT = 8192.0f;
// Each cut halves a triangle; 2^24 pieces is beyond any picture.
constexpr int MAX_DEPTH = 24;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + y + 1) / 2); };
    return SDL_Vertex{{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                      {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                       mix(a.color.a, b.color.a)},
                      {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float Distance2(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the software renderer takes triangles `prev` and `cur` (by index) as one upright
// rectangle and copies it: they share exactly two corners, `cur` holds the rectangle's top-left
// and bottom-right corners and its third corner and the other corner of `prev` lie on the
// rectangle's remaining corners, and all four have one colour.
bool IsRectanglePair(const int* prev, const int* cur, const std::vector<SDL_Vertex>& v) {
    int shared = 0;
    for (int i = 0; i < 3; ++i) shared += (prev[i] == cur[0] || prev[i] == cur[1] || prev[i] == cur[2]) ? 1 : 0;
    if (shared != 2) return false;
    const auto at = [&](int k) { return v[static_cast<std::size_t>(k)].position; };
    const SDL_FPoint p0 = at(cur[0]), p1 = at(cur[1]), p2 = at(cur[2]);
    int a, b;
    if (p0.x <= p1.x && p0.y <= p1.y) a = (p0.x <= p2.x && p0.y <= p2.y) ? cur[0] : cur[2];
    else a = (p1.x <= p2.x && p1.y <= p2.y) ? cur[1] : cur[2];
    if (p0.x >= p1.x && p0.y >= p1.y) b = (p0.x >= p2.x && p0.y >= p2.y) ? cur[0] : cur[2];
    else b = (p1.x >= p2.x && p1.y >= p2.y) ? cur[1] : cur[2];
    int c = cur[2];
    if (cur[0] != a && cur[0] != b) c = cur[0];
    else if (cur[1] != a && cur[1] != b) c = cur[1];
    int c2 = prev[2];
    if (prev[0] != a && prev[0] != b) c2 = prev[0];
    else if (prev[1] != a && prev[1] != b) c2 = prev[1];
    const SDL_FPoint pa = at(a), pb = at(b);
    const auto corner = [&](SDL_FPoint p) { return (pa.x == p.x && pb.y == p.y) || (pa.y == p.y && pb.x == p.x); };
    if (!corner(at(c)) || !corner(at(c2))) return false;
    const auto color = [&](int k) { return v[static_cast<std::size_t>(k)].color; };
    return SameColor(color(a), color(b)) && SameColor(color(a), color(c)) && SameColor(color(a), color(c2));
}

}  // namespace

bool SoftwareTriangles::IsSafe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    if (!(x1 - x0 <= MAX_EXTENT && y1 - y0 <= MAX_EXTENT)) return false;  // also catches NaN
    if (texW <= 0 || texH <= 0) return true;
    const double cross = std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                   static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double texel = 0.0;
    for (const SDL_Vertex* v : {&a, &b, &c}) {
        texel = std::max({texel, static_cast<double>(v->tex_coord.x) * texW, static_cast<double>(v->tex_coord.y) * texH});
    }
    // Positions are in half pixels there, so the area it multiplies by is four times ours.
    return (texel + 1.0) * (4.0 * cross + 4.0 * ((x1 - x0) + (y1 - y0)) + 16.0) < PRODUCT_LIMIT;
}

bool SoftwareTriangles::Prepare(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int texW,
                                int texH, int targetW, int targetH) {
    const std::size_t count = indices.size() / 3;
    const auto vertex = [&](std::size_t t, int k) -> const SDL_Vertex& {
        return vertices[static_cast<std::size_t>(indices[t * 3 + static_cast<std::size_t>(k)])];
    };
    // Walks the list as the renderer does: a triangle that makes an upright rectangle with the one
    // before it is copied with it; any other is rasterised, and only those need to be safe.
    _asRectangle.assign(count, 0);
    bool unsafe = false;
    std::size_t prev = SIZE_MAX;
    const auto settle = [&](std::size_t t) {
        if (!IsSafe(vertex(t, 0), vertex(t, 1), vertex(t, 2), texW, texH)) unsafe = true;
    };
    for (std::size_t t = 0; t < count; ++t) {
        if (prev == SIZE_MAX) {
            prev = t;
            continue;
        }
        if (IsRectanglePair(&indices[prev * 3], &indices[t * 3], vertices)) {
            _asRectangle[prev] = _asRectangle[t] = 1;
            prev = SIZE_MAX;
            continue;
        }
        settle(prev);
        prev = t;
    }
    if (prev != SIZE_MAX) settle(prev);
    if (!unsafe) return false;

    _texW = texW;
    _texH = texH;
    _targetW = static_cast<float>(targetW);
    _targetH = static_cast<float>(targetH);
    _vertices = vertices;
    _indices.clear();
    _indices.reserve(indices.size() + 64);
    for (std::size_t t = 0; t < count; ++t) {
        const SDL_Vertex &a = vertex(t, 0), &b = vertex(t, 1), &c = vertex(t, 2);
        if (_asRectangle[t] || IsSafe(a, b, c, texW, texH)) {
            _indices.insert(_indices.end(), &indices[t * 3], &indices[t * 3] + 3);
        } else {
            Cut(a, b, c, 0);
        }
    }
    return true;
}

void SoftwareTriangles::Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    // Not `x1 < 0` and so on: a NaN corner must not pass either.
    if (!(x1 >= 0.0f && y1 >= 0.0f && x0 <= _targetW && y0 <= _targetH)) return;
    if (IsSafe(a, b, c, _texW, _texH)) {
        Emit(a, b, c);
        return;
    }
    if (depth >= MAX_DEPTH) return;  // a degenerate sliver: nothing to see
    // Halving the longest side keeps the pieces from growing thin.
    const float ab = Distance2(a, b), bc = Distance2(b, c), ca = Distance2(c, a);
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = Midpoint(a, b);
        Cut(a, m, c, depth + 1);
        Cut(m, b, c, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = Midpoint(b, c);
        Cut(a, b, m, depth + 1);
        Cut(a, m, c, depth + 1);
    } else {
        const SDL_Vertex m = Midpoint(c, a);
        Cut(a, b, m, depth + 1);
        Cut(m, b, c, depth + 1);
    }
}

void SoftwareTriangles::Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // Corners of their own, so that the renderer never takes two pieces for a rectangle.
    const int base = static_cast<int>(_vertices.size());
    _vertices.push_back(a);
    _vertices.push_back(b);
    _vertices.push_back(c);
    _indices.push_back(base);
    _indices.push_back(base + 1);
    _indices.push_back(base + 2);
}

}  // namespace engine
