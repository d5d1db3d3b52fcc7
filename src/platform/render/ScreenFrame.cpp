/*
 * Begin, Clear and Add build a record of the frame with its own copies of vertices and indices.
 * End walks that record beside the last one, turns runs that differ into rectangles, merges them
 * and has Replay draw each, or the whole screen when the records can't be compared or too much
 * changed. It then swaps the records, so this frame becomes the one the next is measured against.
 * DrawNow leaves that path: it flushes the record, and until End later runs go straight to the
 * screen. A file-wide pointer to the recording frame lets the static TextureChanging reach it.
 */
#include "platform/render/ScreenFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/base/Log.h"

namespace engine {
namespace {

bool g_checking = false;
int g_mismatches = 0;
std::uint64_t g_lastSerial = 0;

// Damage is gathered on a grid this many pixels wide, so that near rectangles merge.
constexpr int GRID = 16;
// More rectangles than this are merged, the pairs that grow least first.
constexpr std::size_t MAX_RECTANGLES = 16;
// Above this share of the screen, the whole frame is drawn again.
constexpr double WHOLE_SHARE = 0.6;

// Right and bottom edges are exclusive. Intersect gives crossed edges for rectangles that lie
// apart, and these count as empty too.
bool Empty(const RasterClip& r) { return r.x0 >= r.x1 || r.y0 >= r.y1; }

RasterClip Intersect(const RasterClip& a, const RasterClip& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

RasterClip Union(const RasterClip& a, const RasterClip& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

std::int64_t Area(const RasterClip& r) {
    return Empty(r) ? 0 : static_cast<std::int64_t>(r.x1 - r.x0) * (r.y1 - r.y0);
}

bool Touch(const RasterClip& a, const RasterClip& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One FNV-1a pass over raw bytes. Passing the last result back in as `hash` chains several fields
// into one value.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Does no clipping: `r` must lie inside the target. Pitch counts pixels here, not bytes.
void Fill(const RasterPixels& target, const RasterClip& r, SDL_Color c) {
    const std::uint32_t word = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        std::fill(row + r.x0, row + r.x1, word);
    }
}

// Holds the screen's surface locked where SDL asks for it, while the raster writes.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface* surface) : _surface(surface && SDL_MUSTLOCK(surface) ? surface : nullptr) {
        if (_surface && SDL_LockSurface(_surface) != 0) _surface = nullptr;
    }
    ~SurfaceLock() {
        if (_surface) SDL_UnlockSurface(_surface);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* _surface;
};

}  // namespace

// The frame being recorded, for TextureChanging.
static ScreenFrame* g_recording = nullptr;

void ScreenFrame::SetChecking(bool check) { g_checking = check; }

ScreenFrame::~ScreenFrame() {
    if (g_recording == this) g_recording = nullptr;
}

void ScreenFrame::TextureChanging(SDL_Texture* texture) {
    if (g_recording) g_recording->Forget(texture);
}
int ScreenFrame::mismatches() { return g_mismatches; }

// The serial is stored as the value of the texture's user data pointer, so a texture without user
// data reads as 0.
std::uint64_t ScreenFrame::SerialOf(SDL_Texture* texture) {
    return texture ? static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

// The counter is raised before use, so 0 is left to mean unnamed. Naming a texture again gives it
// a new serial, and runs recorded with the old one no longer match.
void ScreenFrame::NameTexture(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(++g_lastSerial)));
}

void ScreenFrame::Begin(const RasterPixels& target, SDL_Surface* surface) {
    _target = target;
    _surface = surface;
    _begun = true;
    _immediate = false;
    g_recording = this;
    _frame.Empty();
    // The last record is of use only while its pixels are still in place, so another buffer, size
    // or pitch forces a whole redraw. Nothing here makes the record valid again; End does that.
    if (surface != _lastSurface || target.pixels != _lastTarget.pixels || target.width != _lastTarget.width ||
        target.height != _lastTarget.height || target.pitch != _lastTarget.pitch) {
        _lastValid = false;
    }
}

void ScreenFrame::Clear(SDL_Color color) {
    if (!_begun) return;
    if (!_immediate && !_frame.cleared && _frame.runs.empty()) {
        _frame.cleared = true;
        _frame.clearColor = color;
        return;
    }
    // Turns immediate drawing on before the fill, so runs added later land on top of it. Its own
    // surface lock is released by the time the next line takes one.
    DrawNow();
    SurfaceLock lock(_surface);
    Fill(_target, {0, 0, _target.width, _target.height}, color);
}

void ScreenFrame::Add(SDL_Texture* texture, std::uint64_t serial, bool opaque, RasterClip clip,
                      const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (!_begun || vertexCount <= 0 || indexCount < 3) return;
    clip = Intersect(clip, {0, 0, _target.width, _target.height});
    if (Empty(clip)) return;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    bool finite = true;
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_FPoint p = vertices[i].position;
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Run run;
    run.texture = texture;
    run.serial = serial;
    run.opaque = opaque;
    run.clip = clip;
    // Stays the whole clip if a corner is infinite or not a number, since no smaller box could
    // then be worked out.
    run.bounds = clip;
    if (finite) {
        // The limits keep the conversion to int in range, and a spare pixel is added on each side:
        // x from 10.2 to 20.5 gives 9 to 22.
        const auto low = [](float v) { return static_cast<int>(std::max(std::floor(v), -1.0e9f)) - 1; };
        const auto high = [](float v) { return static_cast<int>(std::min(std::ceil(v), 1.0e9f)) + 1; };
        run.bounds = Intersect(clip, {low(x0), low(y0), high(x1), high(y1)});
    }
    if (Empty(run.bounds)) return;
    // Indices are copied as they are, still counted from the run's own first vertex; Replay shifts
    // the vertex pointer by this offset instead.
    run.firstVertex = static_cast<int>(_frame.vertices.size());
    run.vertexCount = vertexCount;
    run.firstIndex = static_cast<int>(_frame.indices.size());
    run.indexCount = indexCount;
    // Offsets into the record are left out of the hash, so a run that merely moved to another
    // place in the list still hashes the same.
    std::uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, &serial, sizeof serial);
    hash = Mix(hash, &opaque, sizeof opaque);
    hash = Mix(hash, &clip, sizeof clip);
    hash = Mix(hash, vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
    hash = Mix(hash, indices, sizeof(int) * static_cast<std::size_t>(indexCount));
    run.hash = hash;
    _frame.vertices.insert(_frame.vertices.end(), vertices, vertices + vertexCount);
    _frame.indices.insert(_frame.indices.end(), indices, indices + indexCount);
    _frame.runs.push_back(run);
    if (_immediate) DrawRecord();
}

void ScreenFrame::DrawRecord() {
    SurfaceLock lock(_surface);
    Replay(_frame, {0, 0, _target.width, _target.height}, _target);
    // Also drops the noted clear. If it stayed, the next immediate run would wipe the screen
    // before being drawn.
    _frame.Empty();
}

void ScreenFrame::DrawNow() {
    if (!_begun || _immediate) return;
    DrawRecord();
    _immediate = true;
    _lastValid = false;
}

void ScreenFrame::Forget(SDL_Texture* texture) {
    if (!_begun || _immediate || !texture) return;
    for (const Run& run : _frame.runs) {
        if (run.texture == texture) {
            // The return must follow at once: DrawNow empties the very list this loop is walking.
            DrawNow();
            return;
        }
    }
}

// Serial 0 matches nothing, not even itself, so such a run is damaged whenever two frames are
// compared. The clip has no test of its own because the hash covers it.
bool ScreenFrame::Same(const Run& a, const Run& b) {
    return a.serial != 0 && a.serial == b.serial && a.hash == b.hash && a.opaque == b.opaque &&
           a.indexCount == b.indexCount && a.vertexCount == b.vertexCount && a.bounds.x0 == b.bounds.x0 &&
           a.bounds.y0 == b.bounds.y0 && a.bounds.x1 == b.bounds.x1 && a.bounds.y1 == b.bounds.y1;
}

void ScreenFrame::Damage(const RasterClip& r) {
    if (Empty(r)) return;
    // Rounds to the lower multiple of 16, also below zero, where plain division would round up: 37
    // gives 32 and -37 gives -48. `up` mirrors it, so 37 becomes 48.
    const auto down = [](int v) { return v >= 0 ? v / GRID * GRID : -((-v + GRID - 1) / GRID) * GRID; };
    const auto up = [&](int v) { return -down(-v); };
    const RasterClip snapped = Intersect({down(r.x0), down(r.y0), up(r.x1), up(r.y1)}, {0, 0, _target.width, _target.height});
    if (!Empty(snapped)) _damage.push_back(snapped);
}

void ScreenFrame::MergeDamage() {
    // Rectangles are drawn one by one (where two overlap, twice): two are merged when their union
    // costs no more than the two apart, and then the pairs that grow least until few are left.
    const auto growth = [](const RasterClip& a, const RasterClip& b) {
        // Two 16x16 cells side by side give 512 - 256 - 256 = 0 and merge; two that meet at a
        // corner give 1024 - 512 = 512, and the first pass leaves them apart. Overlap can make it
        // negative.
        return Area(Union(a, b)) - Area(a) - Area(b);
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < _damage.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < _damage.size(); ++j) {
                if (Touch(_damage[i], _damage[j]) && growth(_damage[i], _damage[j]) <= 0) {
                    _damage[i] = Union(_damage[i], _damage[j]);
                    _damage.erase(_damage.begin() + static_cast<std::ptrdiff_t>(j));
                    // The search starts over after a merge, since the larger rectangle may now fit
                    // one already passed. Each merge shortens the list, so the loop ends.
                    merged = true;
                    break;
                }
            }
        }
    }
    while (_damage.size() > MAX_RECTANGLES) {
        std::size_t bestI = 0, bestJ = 1;
        std::int64_t best = growth(_damage[0], _damage[1]);
        for (std::size_t i = 0; i < _damage.size(); ++i) {
            for (std::size_t j = i + 1; j < _damage.size(); ++j) {
                const std::int64_t g = growth(_damage[i], _damage[j]);
                if (g < best) {
                    best = g;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        _damage[bestI] = Union(_damage[bestI], _damage[bestJ]);
        // bestJ is always the larger index, so erasing it doesn't move the union stored at bestI.
        _damage.erase(_damage.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

void ScreenFrame::Replay(const Record& record, const RasterClip& within, const RasterPixels& target) {
    if (record.cleared) {
        const bool covered = !record.runs.empty() && record.runs.front().opaque &&
                             SoftwareRaster::FirstRectangleCovers(
                                 record.vertices.data() + record.runs.front().firstVertex,
                                 record.indices.data() + record.runs.front().firstIndex,
                                 record.runs.front().indexCount, target.width, target.height);
        if (!covered) Fill(target, within, record.clearColor);
    }
    for (const Run& run : record.runs) {
        // The raster gets the clip, while the tighter bounds only decide whether the run reaches
        // this rectangle; a run that doesn't costs no texture lock.
        const RasterClip clip = Intersect(run.clip, within);
        if (Empty(Intersect(run.bounds, within))) continue;
        RasterPixels source;
        if (run.texture) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_QueryTexture(run.texture, nullptr, nullptr, &source.width, &source.height) != 0 ||
                SDL_LockTexture(run.texture, nullptr, &pixels, &pitch) != 0) {
                continue;
            }
            source.pixels = static_cast<std::uint32_t*>(pixels);
            // SDL counts pitch in bytes, the raster in 32-bit pixels.
            source.pitch = pitch / 4;
        }
        _raster.Draw(target, clip, run.texture ? &source : nullptr, record.vertices.data() + run.firstVertex,
                     record.indices.data() + run.firstIndex, run.indexCount, run.opaque);
        if (run.texture) SDL_UnlockTexture(run.texture);
    }
}

// The caller holds the surface lock. Check calls Replay directly instead, which leaves the count
// of redrawn pixels alone.
void ScreenFrame::DrawWhole(const RasterPixels& target) {
    Replay(_frame, {0, 0, target.width, target.height}, target);
    _redrawnPixels = static_cast<std::int64_t>(target.width) * target.height;
}

void ScreenFrame::End() {
    if (!_begun) return;
    _begun = false;
    if (g_recording == this) g_recording = nullptr;
    if (_immediate) {
        // The runs are on the screen already, so just the bookkeeping is left. _last isn't
        // replaced and describes an older frame, so it must stay invalid.
        _redrawnPixels = static_cast<std::int64_t>(_target.width) * _target.height;
        _lastValid = false;
        _lastSurface = _surface;
        _lastTarget = _target;
        return;
    }
    // A partial redraw rests on the clear colour beneath the runs, so both frames must have been
    // cleared, and with the same colour.
    const bool comparable = _lastValid && _frame.cleared && _last.cleared &&
                            SameColor(_frame.clearColor, _last.clearColor);
    bool whole = !comparable;
    _damage.clear();
    if (comparable) {
        const std::vector<Run>& before = _last.runs;
        const std::vector<Run>& now = _frame.runs;
        std::size_t i = 0, j = 0;
        // In order: a run the same as last frame's is matched; one put in or taken out between two
        // matched ones damages only its own rectangle.
        while (i < before.size() && j < now.size()) {
            if (Same(before[i], now[j])) {
                ++i;
                ++j;
            } else if (j + 1 < now.size() && Same(before[i], now[j + 1])) {
                Damage(now[j++].bounds);
            } else if (i + 1 < before.size() && Same(before[i + 1], now[j])) {
                Damage(before[i++].bounds);
            } else {
                // The search looks one run ahead. With A B before and A X Y B now, B isn't found
                // in time, so X, Y and B are all damaged: more is redrawn than needed, but no
                // change is missed.
                Damage(before[i++].bounds);
                Damage(now[j++].bounds);
            }
        }
        for (; i < before.size(); ++i) Damage(before[i].bounds);
        for (; j < now.size(); ++j) Damage(now[j].bounds);
        MergeDamage();
        std::int64_t area = 0;
        for (const RasterClip& r : _damage) area += Area(r);
        // On 1280x720 the limit is 552,960 pixels. An unchanged frame has area 0, so nothing is
        // drawn and the redrawn count is 0.
        whole = static_cast<double>(area) >
                WHOLE_SHARE * static_cast<double>(_target.width) * static_cast<double>(_target.height);
        if (!whole) {
            SurfaceLock lock(_surface);
            for (const RasterClip& r : _damage) Replay(_frame, r, _target);
            _redrawnPixels = area;
        }
    }
    if (whole) {
        SurfaceLock lock(_surface);
        DrawWhole(_target);
    }
    // Must come before the swap, because Check replays _frame.
    if (g_checking) Check();
    // The older record's vectors come back as _frame; Begin empties them but their memory is used
    // again.
    std::swap(_last, _frame);
    _lastValid = true;
    _lastSurface = _surface;
    _lastTarget = _target;
}

void ScreenFrame::Check() {
    const std::size_t size = static_cast<std::size_t>(_target.width) * static_cast<std::size_t>(_target.height);
    _checkPixels.assign(size, 0u);
    const RasterPixels whole{_checkPixels.data(), _target.width, _target.width, _target.height};
    Replay(_frame, {0, 0, _target.width, _target.height}, whole);
    SurfaceLock lock(_surface);
    for (int y = 0; y < _target.height; ++y) {
        const std::uint32_t* drawn = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
        const std::uint32_t* want = _checkPixels.data() + static_cast<std::ptrdiff_t>(y) * _target.width;
        for (int x = 0; x < _target.width; ++x) {
            // The screen's alpha byte may be the display's own.
            if (((drawn[x] ^ want[x]) & 0x00ffffffu) == 0u) continue;
            // The method ends at the first difference, so the count rises by at most one per
            // checked frame.
            if (g_mismatches++ == 0) {
                Log::Error("[ScreenFrame] A frame redrawn in parts differs from the whole frame at {0},{1}: {2} "
                           "instead of {3}",
                           x, y, drawn[x], want[x]);
            }
            return;
        }
    }
}

}  // namespace engine
