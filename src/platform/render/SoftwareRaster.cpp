#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using Word = std::uint32_t;

// Two 8.8 products in the lanes of one word, each divided by 255 and rounded.
inline Word Div255Lanes(Word t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline Word Div255(Word t) {
    t += 128u;
    return (t + (t >> 8)) >> 8;
}

// Straight-alpha `s` over `d`: colour s·a + d·(1−a), alpha a + d.a·(1−a).
inline Word Over(Word d, Word s) {
    const Word a = s >> 24;
    if (a == 0xffu) return s;
    if (a == 0u) return d;
    const Word ia = 255u - a;
    const Word rb = Div255Lanes((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
    const Word ag = Div255Lanes((((s >> 8) & 0xffu) | 0x00ff0000u) * a + ((d >> 8) & 0x00ff00ffu) * ia);
    return (ag << 8) | rb;
}

// `s` over `d` for `n` words: four at a time where the processor has SSE2 (the same arithmetic as
// Over, so a picture does not depend on where a run starts), with whole groups of opaque or clear
// words copied or skipped.
void OverRun(Word* d, const Word* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colorLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i c128 = _mm_set1_epi16(128);
    const __m128i c255 = _mm_set1_epi16(255);
    const auto half = [&](__m128i src, __m128i dst) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
        src = _mm_or_si128(_mm_and_si128(src, colorLanes), alphaLanes);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, _mm_sub_epi16(c255, a)));
        t = _mm_add_epi16(t, c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a = _mm_and_si128(sv, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = Over(d[i], s[i]);
}

// Texels gathered before they are blended as one run.
constexpr int GATHER = 64;

struct Tint {
    Word r, g, b, a;
    bool white;
};

Tint TintOf(SDL_Color c) { return {c.r, c.g, c.b, c.a, c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255}; }

inline Word Modulate(Word s, const Tint& t) {
    return (Div255((s >> 24) * t.a) << 24) | (Div255(((s >> 16) & 0xffu) * t.r) << 16) |
           (Div255(((s >> 8) & 0xffu) * t.g) << 8) | Div255((s & 0xffu) * t.b);
}

inline Word ColorWord(SDL_Color c) {
    return (Word{c.a} << 24) | (Word{c.r} << 16) | (Word{c.g} << 8) | Word{c.b};
}

// `s` times the tint, channel by channel, for `n` words (four at a time with SSE2).
void ModulateRun(Word* out, const Word* s, int n, const Tint& t) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c128 = _mm_set1_epi16(128);
    const __m128i factors = _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g),
                                          static_cast<short>(t.b), static_cast<short>(t.a), static_cast<short>(t.r),
                                          static_cast<short>(t.g), static_cast<short>(t.b));
    const auto half = [&](__m128i v) {
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(v, factors), c128);
        return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero))));
    }
#endif
    for (; i < n; ++i) out[i] = Modulate(s[i], t);
}

// Puts `n` (at most GATHER) source words onto the target: tinted, then copied or blended.
void Put(Word* d, const Word* s, int n, bool opaque, const Tint& tint) {
    Word tinted[GATHER];
    if (!tint.white) {
        ModulateRun(tinted, s, n, tint);
        s = tinted;
    }
    if (opaque) std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Word));
    else OverRun(d, s, n);
}

// A row of texels side by side.
void PaintRun(Word* d, const Word* s, int n, bool opaque, const Tint& tint) {
    if (tint.white) {
        if (opaque) std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Word));
        else OverRun(d, s, n);
        return;
    }
    for (int start = 0; start < n; start += GATHER) Put(d + start, s + start, std::min(GATHER, n - start), opaque, tint);
}

// A row of texels picked by a table of columns.
void PaintColumns(Word* d, const Word* row, const int* columns, int n, bool opaque, const Tint& tint) {
    Word gathered[GATHER];
    for (int start = 0; start < n; start += GATHER) {
        const int count = std::min(GATHER, n - start);
        for (int i = 0; i < count; ++i) gathered[i] = row[columns[start + i]];
        Put(d + start, gathered, count, opaque, tint);
    }
}

void Fill(Word* d, int n, Word color, bool opaque) {
    if (opaque || (color >> 24) == 0xffu) {
        std::fill(d, d + n, color);
    } else if ((color >> 24) != 0u) {
        for (int i = 0; i < n; ++i) d[i] = Over(d[i], color);
    }
}

// A span across a texture plane, one step of (du, dv) texels per pixel.
void PaintSpan(Word* d, const RasterPixels& tex, float u, float v, float du, float dv, int skip, int n, bool opaque,
               const Tint& tint) {
    const int tw = tex.width, th = tex.height;
    // 16.16 fixed point: exact enough over any span (textures are at most 8192 texels), and a
    // shift instead of a conversion per texel. Steps wrap rather than overflow; a coordinate that
    // runs out of range is held at the texture's edge like any other.
    const auto fixed = [](float value, float limit) {
        return static_cast<std::int32_t>(std::clamp(value, -limit, limit) * 65536.0f);
    };
    std::uint32_t fu = static_cast<std::uint32_t>(fixed(u, 16384.0f));
    std::uint32_t fv = static_cast<std::uint32_t>(fixed(v, 16384.0f));
    const std::uint32_t fdu = static_cast<std::uint32_t>(fixed(du, 8192.0f));
    const std::uint32_t fdv = static_cast<std::uint32_t>(fixed(dv, 8192.0f));
    // (u, v) is the span's first pixel before the clip; the pixels clipped away are stepped over
    // exactly, so a pixel's texel does not depend on where the clip starts the span.
    fu += static_cast<std::uint32_t>(skip) * fdu;
    fv += static_cast<std::uint32_t>(skip) * fdv;
    Word gathered[GATHER];
    for (int start = 0; start < n; start += GATHER) {
        const int count = std::min(GATHER, n - start);
        for (int i = 0; i < count; ++i) {
            int x = static_cast<std::int32_t>(fu) >> 16, y = static_cast<std::int32_t>(fv) >> 16;
            x = x < 0 ? 0 : x >= tw ? tw - 1 : x;
            y = y < 0 ? 0 : y >= th ? th - 1 : y;
            gathered[i] = tex.pixels[static_cast<std::ptrdiff_t>(y) * tex.pitch + x];
            fu += fdu;
            fv += fdv;
        }
        Put(d + start, gathered, count, opaque, tint);
    }
}

// A colour across a triangle: red, green, blue and alpha (0-255) at a point and their steps.
struct Shade {
    float value[4];
    float step[4];
};

// A span whose tint changes from pixel to pixel (corners of different colours); `tex` may be null.
// The channels step in 16.16 fixed point; as in PaintSpan the values are the span's before the
// clip, and `skip` pixels are stepped over exactly.
void PaintShadedSpan(Word* d, const RasterPixels* tex, float u, float v, float du, float dv, const Shade& shade,
                     int skip, int n, bool opaque) {
    constexpr float ONE = 65536.0f;
    static constexpr std::int64_t MAX = 255 * 65536 + 32767;
    std::int64_t value[4], step[4];
    for (int k = 0; k < 4; ++k) {
        step[k] = static_cast<std::int64_t>(std::clamp(shade.step[k] * ONE, -1.0e7f, 1.0e7f));
        value[k] = static_cast<std::int64_t>(std::clamp(shade.value[k] * ONE + 32768.0f, -1.0e9f, 1.0e9f)) +
                   step[k] * skip;
    }
    const auto channel = [](std::int64_t fixed) { return static_cast<Word>(std::clamp<std::int64_t>(fixed, 0, MAX) >> 16); };
    const auto fixedUV = [](float value, float limit) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::clamp(value, -limit, limit) * 65536.0f));
    };
    const std::uint32_t fdu = fixedUV(du, 8192.0f), fdv = fixedUV(dv, 8192.0f);
    std::uint32_t fu = fixedUV(u, 16384.0f) + static_cast<std::uint32_t>(skip) * fdu;
    std::uint32_t fv = fixedUV(v, 16384.0f) + static_cast<std::uint32_t>(skip) * fdv;
#if defined(__SSE2__)
    const auto fits = [&](int k) {
        const std::int64_t end = value[k] + step[k] * n;
        return std::max(std::abs(value[k]), std::abs(end)) < (std::int64_t{1} << 30);
    };
    if (!tex && fits(0) && fits(1) && fits(2) && fits(3)) {
        // The four channels side by side in one register, in the word's byte order; packing with
        // saturation clamps them to 0-255.
        const auto lane = [](std::int64_t x) { return static_cast<int>(x); };
        __m128i at = _mm_set_epi32(lane(value[3]), lane(value[0]), lane(value[1]), lane(value[2]));
        const __m128i by = _mm_set_epi32(lane(step[3]), lane(step[0]), lane(step[1]), lane(step[2]));
        Word colors[GATHER];
        for (int start = 0; start < n; start += GATHER) {
            const int count = std::min(GATHER, n - start);
            for (int i = 0; i < count; ++i) {
                const __m128i c = _mm_packs_epi32(_mm_srai_epi32(at, 16), _mm_setzero_si128());
                colors[i] = static_cast<Word>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c)));
                at = _mm_add_epi32(at, by);
            }
            if (opaque) std::memcpy(d + start, colors, static_cast<std::size_t>(count) * sizeof(Word));
            else OverRun(d + start, colors, count);
        }
        return;
    }
#endif
    for (int i = 0; i < n; ++i) {
        const Word r = channel(value[0]), g = channel(value[1]), b = channel(value[2]), a = channel(value[3]);
        for (int k = 0; k < 4; ++k) value[k] += step[k];
        Word s;
        if (tex) {
            int x = static_cast<std::int32_t>(fu) >> 16, y = static_cast<std::int32_t>(fv) >> 16;
            x = x < 0 ? 0 : x >= tex->width ? tex->width - 1 : x;
            y = y < 0 ? 0 : y >= tex->height ? tex->height - 1 : y;
            s = Modulate(tex->pixels[static_cast<std::ptrdiff_t>(y) * tex->pitch + x], Tint{r, g, b, a, false});
            fu += fdu;
            fv += fdv;
        } else {
            s = (a << 24) | (r << 16) | (g << 8) | b;
        }
        d[i] = opaque ? s : Over(d[i], s);
    }
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first pixel whose centre lies at or right of (below) `edge`.
inline int FirstCentreAt(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

bool SoftwareRaster::FirstRectangleCovers(const SDL_Vertex* vertices, const int* indices, int indexCount, int width,
                                          int height) {
    Corner topLeft{}, bottomRight{};
    if (indexCount < 6 || !AsRectangle(vertices, indices, indices + 3, topLeft, bottomRight)) return false;
    return FirstCentreAt(topLeft.x) <= 0 && FirstCentreAt(topLeft.y) <= 0 && FirstCentreAt(bottomRight.x) >= width &&
           FirstCentreAt(bottomRight.y) >= height;
}

void SoftwareRaster::Draw(const RasterPixels& target, const RasterClip& clip, const RasterPixels* texture,
                          const SDL_Vertex* vertices, const int* indices, int indexCount, bool opaque) {
    _target = target;
    _clip = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, target.width),
             std::min(clip.y1, target.height)};
    if (_clip.x0 >= _clip.x1 || _clip.y0 >= _clip.y1 || !target.pixels) return;
    _texture = texture && texture->pixels && texture->width > 0 && texture->height > 0 ? texture : nullptr;
    _opaque = opaque;
    Corner topLeft{}, bottomRight{};
    for (int i = 0; i + 2 < indexCount;) {
        if (i + 5 < indexCount && AsRectangle(vertices, indices + i, indices + i + 3, topLeft, bottomRight)) {
            DrawRectangle(topLeft, bottomRight, vertices[indices[i]].color);
            i += 6;
        } else {
            DrawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
            i += 3;
        }
    }
}

bool SoftwareRaster::AsRectangle(const SDL_Vertex* v, const int* t0, const int* t1, Corner& topLeft,
                                 Corner& bottomRight) {
    int ids[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) ids[count++] = t0[k];
    int shared[2];
    int sharedCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (t1[k] == t0[0] || t1[k] == t0[1] || t1[k] == t0[2]) {
            if (sharedCount == 2) return false;
            shared[sharedCount++] = t1[k];
        } else {
            if (count == 4) return false;
            ids[count++] = t1[k];
        }
    }
    if (count != 4 || sharedCount != 2 || t0[0] == t0[1] || t0[1] == t0[2] || t0[0] == t0[2]) return false;
    const SDL_FPoint s0 = v[shared[0]].position, s1 = v[shared[1]].position;
    // The shared edge must be a diagonal, or the two triangles overlap instead of tiling.
    if (s0.x == s1.x || s0.y == s1.y) return false;
    float x0 = v[ids[0]].position.x, x1 = x0, y0 = v[ids[0]].position.y, y1 = y0;
    for (int id : ids) {
        x0 = std::min(x0, v[id].position.x);
        x1 = std::max(x1, v[id].position.x);
        y0 = std::min(y0, v[id].position.y);
        y1 = std::max(y1, v[id].position.y);
    }
    if (!(x0 < x1) || !(y0 < y1)) return false;
    bool seen[4] = {false, false, false, false};
    float u[2] = {0, 0}, vv[2] = {0, 0};
    for (int k = 0; k < 4; ++k) {
        const SDL_Vertex& p = v[ids[k]];
        if (!SameColor(p.color, v[ids[0]].color)) return false;
        const bool right = p.position.x == x1, bottom = p.position.y == y1;
        if (!right && p.position.x != x0) return false;
        if (!bottom && p.position.y != y0) return false;
        const int corner = (bottom ? 2 : 0) + (right ? 1 : 0);
        if (seen[corner]) return false;
        seen[corner] = true;
        // Each column of corners shares one u, each row one v: the picture is upright (or mirrored).
        if (corner == 0) {
            u[0] = p.tex_coord.x;
            vv[0] = p.tex_coord.y;
        }
        if (corner == 3) {
            u[1] = p.tex_coord.x;
            vv[1] = p.tex_coord.y;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const SDL_Vertex& p = v[ids[k]];
        if (p.tex_coord.x != u[p.position.x == x1 ? 1 : 0] || p.tex_coord.y != vv[p.position.y == y1 ? 1 : 0]) {
            return false;
        }
    }
    topLeft = {x0, y0, u[0], vv[0]};
    bottomRight = {x1, y1, u[1], vv[1]};
    return true;
}

void SoftwareRaster::DrawRectangle(const Corner& topLeft, const Corner& bottomRight, SDL_Color color) {
    const int px0 = std::max(_clip.x0, FirstCentreAt(topLeft.x));
    const int px1 = std::min(_clip.x1, FirstCentreAt(bottomRight.x));
    const int py0 = std::max(_clip.y0, FirstCentreAt(topLeft.y));
    const int py1 = std::min(_clip.y1, FirstCentreAt(bottomRight.y));
    if (px0 >= px1 || py0 >= py1) return;
    const int n = px1 - px0;
    Word* targetRow = _target.pixels + static_cast<std::ptrdiff_t>(py0) * _target.pitch + px0;
    if (!_texture) {
        const Word word = ColorWord(color);
        for (int y = py0; y < py1; ++y, targetRow += _target.pitch) Fill(targetRow, n, word, _opaque);
        return;
    }
    const RasterPixels& tex = *_texture;
    const float uPerPixel = (bottomRight.u - topLeft.u) * static_cast<float>(tex.width) / (bottomRight.x - topLeft.x);
    const float vPerPixel = (bottomRight.v - topLeft.v) * static_cast<float>(tex.height) / (bottomRight.y - topLeft.y);
    const float uStart = topLeft.u * static_cast<float>(tex.width);
    const float vStart = topLeft.v * static_cast<float>(tex.height);
    _columns.resize(static_cast<std::size_t>(n));
    bool run = true;
    for (int i = 0; i < n; ++i) {
        const float u = uStart + (static_cast<float>(px0 + i) + 0.5f - topLeft.x) * uPerPixel;
        _columns[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(std::floor(u)), 0, tex.width - 1);
        if (i > 0 && _columns[static_cast<std::size_t>(i)] != _columns[static_cast<std::size_t>(i) - 1] + 1) run = false;
    }
    const Tint tint = TintOf(color);
    const int first = _columns[0];
    for (int y = py0; y < py1; ++y, targetRow += _target.pitch) {
        const float v = vStart + (static_cast<float>(y) + 0.5f - topLeft.y) * vPerPixel;
        const int row = std::clamp(static_cast<int>(std::floor(v)), 0, tex.height - 1);
        const Word* texRow = tex.pixels + static_cast<std::ptrdiff_t>(row) * tex.pitch;
        if (run) PaintRun(targetRow, texRow + first, n, _opaque, tint);
        else PaintColumns(targetRow, texRow, _columns.data(), n, _opaque, tint);
    }
}

void SoftwareRaster::DrawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const SDL_FPoint pa = a.position, pb = b.position, pc = c.position;
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return;
    const int py0 = std::max(_clip.y0, FirstCentreAt(std::min({pa.y, pb.y, pc.y})));
    const int py1 = std::min(_clip.y1, FirstCentreAt(std::max({pa.y, pb.y, pc.y})));
    if (py0 >= py1) return;

    // Texture coordinates in texels, as planes over the screen.
    const float tw = _texture ? static_cast<float>(_texture->width) : 0.0f;
    const float th = _texture ? static_cast<float>(_texture->height) : 0.0f;
    const float ua = a.tex_coord.x * tw, ub = b.tex_coord.x * tw, uc = c.tex_coord.x * tw;
    const float va = a.tex_coord.y * th, vb = b.tex_coord.y * th, vc = c.tex_coord.y * th;
    const float dudx = ((ub - ua) * (pc.y - pa.y) - (uc - ua) * (pb.y - pa.y)) / area;
    const float dudy = ((uc - ua) * (pb.x - pa.x) - (ub - ua) * (pc.x - pa.x)) / area;
    const float dvdx = ((vb - va) * (pc.y - pa.y) - (vc - va) * (pb.y - pa.y)) / area;
    const float dvdy = ((vc - va) * (pb.x - pa.x) - (vb - va) * (pc.x - pa.x)) / area;

    // Each edge from its upper to its lower end, so that a neighbour sharing it finds the very
    // same crossings: no pixel is drawn twice and none is left out between them.
    struct Edge {
        SDL_FPoint top, bottom;
    };
    Edge edges[3];
    int edgeCount = 0;
    const SDL_FPoint corners[3] = {pa, pb, pc};
    for (int k = 0; k < 3; ++k) {
        SDL_FPoint p = corners[k], q = corners[(k + 1) % 3];
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        edges[edgeCount++] = {p, q};
    }
    const Tint tint = TintOf(a.color);
    const Word flat = ColorWord(a.color);
    // Corners of different colours blend across the triangle, as planes like the texture's.
    const bool shaded = !SameColor(a.color, b.color) || !SameColor(a.color, c.color);
    float shadeAt[4] = {}, shadeX[4] = {}, shadeY[4] = {};
    if (shaded) {
        const float ca[4] = {float(a.color.r), float(a.color.g), float(a.color.b), float(a.color.a)};
        const float cb[4] = {float(b.color.r), float(b.color.g), float(b.color.b), float(b.color.a)};
        const float cc[4] = {float(c.color.r), float(c.color.g), float(c.color.b), float(c.color.a)};
        for (int k = 0; k < 4; ++k) {
            shadeAt[k] = ca[k];
            shadeX[k] = ((cb[k] - ca[k]) * (pc.y - pa.y) - (cc[k] - ca[k]) * (pb.y - pa.y)) / area;
            shadeY[k] = ((cc[k] - ca[k]) * (pb.x - pa.x) - (cb[k] - ca[k]) * (pc.x - pa.x)) / area;
        }
    }
    Word* targetRow = _target.pixels + static_cast<std::ptrdiff_t>(py0) * _target.pitch;
    for (int y = py0; y < py1; ++y, targetRow += _target.pitch) {
        const float cy = static_cast<float>(y) + 0.5f;
        float crossings[3];
        int found = 0;
        for (int k = 0; k < edgeCount; ++k) {
            const Edge& e = edges[k];
            if (cy < e.top.y || cy >= e.bottom.y) continue;
            crossings[found++] = e.top.x + (cy - e.top.y) * (e.bottom.x - e.top.x) / (e.bottom.y - e.top.y);
        }
        if (found < 2) continue;
        const float left = std::min(crossings[0], crossings[1]), right = std::max(crossings[0], crossings[1]);
        const int start = FirstCentreAt(left);
        const int px0 = std::max(_clip.x0, start);
        const int px1 = std::min(_clip.x1, FirstCentreAt(right));
        if (px0 >= px1) continue;
        Word* d = targetRow + px0;
        const int n = px1 - px0;
        // Values at the span's own first pixel, whatever the clip: see PaintSpan.
        const int skip = px0 - start;
        const float cx = static_cast<float>(start) + 0.5f;
        if (shaded) {
            Shade shade{};
            for (int k = 0; k < 4; ++k) {
                shade.value[k] = shadeAt[k] + (cx - pa.x) * shadeX[k] + (cy - pa.y) * shadeY[k];
                shade.step[k] = shadeX[k];
            }
            const float u = ua + (cx - pa.x) * dudx + (cy - pa.y) * dudy;
            const float v = va + (cx - pa.x) * dvdx + (cy - pa.y) * dvdy;
            PaintShadedSpan(d, _texture, u, v, dudx, dvdx, shade, skip, n, _opaque);
            continue;
        }
        if (!_texture) {
            Fill(d, n, flat, _opaque);
            continue;
        }
        const float u = ua + (cx - pa.x) * dudx + (cy - pa.y) * dudy;
        const float v = va + (cx - pa.x) * dvdx + (cy - pa.y) * dvdy;
        PaintSpan(d, *_texture, u, v, dudx, dvdx, skip, n, _opaque, tint);
    }
}

}  // namespace engine
