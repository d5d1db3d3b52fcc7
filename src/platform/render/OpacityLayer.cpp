#include "platform/render/OpacityLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/render/CardTexture.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/ScreenFrame.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

// Pictures grow in steps, so that a group that moves or scales a little keeps its picture.
constexpr int SIZE_STEP = 128;

struct Picture {
    SDL_Texture* target = nullptr;
    SDL_Texture* straight = nullptr;  // the picture with its colours divided by their coverage
    // On the software renderer the raster draws the layer here instead of into `target`.
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

struct Open {
    std::size_t picture;  // its depth: an index, as opening a deeper layer may move the pictures
    SDL_Texture* previousTarget;
    Vector2 previousOrigin;
    float previousScale;
    Rect region;  // screen pixels
    int width;    // picture pixels in use
    int height;
};

struct State {
    SDL_Renderer* renderer = nullptr;
    std::vector<Picture> pictures;  // one per depth
    std::vector<Open> open;
    int premultiplied = -1;  // whether the renderer blends premultiplied colour; -1 = not asked yet
    bool unsupportedLogged = false;
    bool reducedLogged = false;
};

State& S() {
    static State state;
    return state;
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Free(Picture& p) {
    if (p.target) DestroyCardTexture(p.target);
    if (p.straight) DestroyCardTexture(p.straight);
    p = Picture{};
}

// A side of a picture: grown in steps, never shrunk, at most the largest texture.
int SteppedSide(int have, int want) {
    return std::min(TextureCache::Get().maxTextureSize(), std::max(have, (want + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP));
}

// A pixel whose colour is multiplied by its coverage, with the colour divided back out.
std::uint32_t Straight(std::uint32_t px) {
    const std::uint32_t a = px >> 24;
    if (a == 255 || a == 0) return px;
    const auto channel = [&](int shift) {
        const std::uint32_t c = (px >> shift) & 0xFFu;
        return std::min<std::uint32_t>(255u, (c * 255u + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// The streaming picture's memory for width x height pixels, locked (made on first use). The
// picture drawn from it earlier in this frame is put on the screen before it changes.
bool LockStraight(SDL_Renderer* renderer, Picture& p, int width, int height, void*& memory, int& pitch) {
    if (p.straight) ScreenFrame::TextureChanging(p.straight);
    if (!p.straight) {
        p.straight = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.width,
                                       p.height);
        if (!p.straight) return false;
    }
    const SDL_Rect rect{0, 0, width, height};
    return SDL_LockTexture(p.straight, &rect, &memory, &pitch) == 0;
}

std::uint32_t* Row(void* memory, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(memory) + static_cast<std::ptrdiff_t>(y) * pitch);
}

// Whether layers are drawn by the engine's own raster into memory (the software renderer).
bool InMemory(const DrawBatch& batch) { return batch.isSoftware() && DrawBatch::usesOwnRaster(); }

// A picture in memory of at least width x height pixels, cleared where it will be used.
Picture* MemoryPictureFor(State& s, std::size_t depth, int width, int height) {
    if (s.pictures.size() <= depth) s.pictures.resize(depth + 1);
    Picture& p = s.pictures[depth];
    if (p.target || p.width < width || p.height < height) {
        const int w = SteppedSide(p.width, width), h = SteppedSide(p.height, height);
        Free(p);
        p.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
        p.width = w;
        p.height = h;
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = p.pixels.data() + static_cast<std::ptrdiff_t>(y) * p.width;
        std::fill(row, row + width, 0u);
    }
    return &p;
}

// The colour the raster left in memory, divided by its coverage, into the streaming picture.
bool StraightenFromMemory(SDL_Renderer* renderer, Picture& p, int width, int height) {
    void* memory = nullptr;
    int pitch = 0;
    if (!LockStraight(renderer, p, width, height, memory, pitch)) return false;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = p.pixels.data() + static_cast<std::ptrdiff_t>(y) * p.width;
        std::uint32_t* row = Row(memory, pitch, y);
        for (int x = 0; x < width; ++x) row[x] = Straight(from[x]);
    }
    SDL_UnlockTexture(p.straight);
    return true;
}

// A picture of at least width x height pixels, or null (logged once) when none can be made.
Picture* PictureFor(State& s, SDL_Renderer* renderer, std::size_t depth, int width, int height) {
    if (s.pictures.size() <= depth) s.pictures.resize(depth + 1);
    Picture& p = s.pictures[depth];
    if (p.target && p.width >= width && p.height >= height) return &p;
    const int w = SteppedSide(p.width, width), h = SteppedSide(p.height, height);
    Free(p);
    p.target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!p.target) {
        if (!s.unsupportedLogged) {
            s.unsupportedLogged = true;
            Log::Warning("[OpacityLayer] Cannot make a {0}x{1} offscreen picture ({2}); fading groups draw part by "
                         "part",
                         w, h, SDL_GetError());
        }
        return nullptr;
    }
    p.width = w;
    p.height = h;
    return &p;
}

// The target holds colour already multiplied by its coverage (that is what blending onto clear
// pixels leaves); the renderer's plain blending wants it divided back out. Read straight into the
// streaming picture's memory, so that the pixels are copied once.
bool Straighten(SDL_Renderer* renderer, Picture& p, int width, int height) {
    void* memory = nullptr;
    int pitch = 0;
    if (!LockStraight(renderer, p, width, height, memory, pitch)) return false;
    const SDL_Rect rect{0, 0, width, height};
    const bool read = SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, memory, pitch) == 0;
    for (int y = 0; read && y < height; ++y) {
        std::uint32_t* row = Row(memory, pitch, y);
        for (int x = 0; x < width; ++x) row[x] = Straight(row[x]);
    }
    SDL_UnlockTexture(p.straight);
    return read;
}

}  // namespace

bool OpacityLayer::AnyOverlap(const std::vector<Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& a = rects[i];
            const Rect& b = rects[j];
            // Touching edges do not overlap: no pixel is drawn twice there.
            if (a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax()) return true;
        }
    }
    return false;
}

int OpacityLayer::depth() { return static_cast<int>(S().open.size()); }

OpacityLayer::Mode OpacityLayer::Begin(DrawBatch& batch, const Rect& pixelBounds) {
    State& s = S();
    SDL_Renderer* renderer = batch.renderer();
    if (!renderer) return Mode::Hidden;
    if (renderer != s.renderer) {
        Release();
        s.renderer = renderer;
    }
    // Only what lies on the current target: the screen, or the picture of the layer around this one.
    Rect view;
    if (!s.open.empty()) {
        view = s.open.back().region;
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        view = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    }
    const float x0 = std::max(view.x, std::floor(pixelBounds.x));
    const float y0 = std::max(view.y, std::floor(pixelBounds.y));
    const float x1 = std::min(view.xMax(), std::ceil(pixelBounds.xMax()));
    const float y1 = std::min(view.yMax(), std::ceil(pixelBounds.yMax()));
    if (!(x1 > x0 && y1 > y0)) return Mode::Hidden;
    const Rect region{x0, y0, x1 - x0, y1 - y0};

    // Screen pixels to picture pixels: the outer layer's resolution, lowered to fit a texture.
    float scale = s.open.empty() ? 1.0f : batch.targetScale();
    const TextureCache& cache = TextureCache::Get();
    const int wanted = static_cast<int>(std::ceil(std::max(region.width, region.height) * scale));
    const float fit = cache.FitScale(wanted, 1);
    if (fit < 1.0f && !s.reducedLogged) {
        s.reducedLogged = true;
        Log::Warning("[OpacityLayer] A fading group of {0}x{1} pixels is more than the largest texture ({2}); "
                     "drawing it at a lower resolution",
                     static_cast<int>(region.width), static_cast<int>(region.height), cache.maxTextureSize());
    }
    scale *= fit;
    const int width = std::clamp(static_cast<int>(std::ceil(region.width * scale)), 1, cache.maxTextureSize());
    const int height = std::clamp(static_cast<int>(std::ceil(region.height * scale)), 1, cache.maxTextureSize());

    batch.Flush();
    if (InMemory(batch)) {
        Picture* picture = MemoryPictureFor(s, s.open.size(), width, height);
        s.open.push_back(Open{s.open.size(), nullptr, batch.targetOrigin(), batch.targetScale(), region, width, height});
        batch.PushRasterTarget({picture->pixels.data(), picture->width, picture->width, picture->height});
        batch.SetTargetMapping(region.min(), scale);
        return Mode::Layered;
    }
    Picture* picture = PictureFor(s, renderer, s.open.size(), width, height);
    if (!picture) return Mode::Direct;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, picture->target) != 0) {
        if (!s.unsupportedLogged) {
            s.unsupportedLogged = true;
            Log::Warning("[OpacityLayer] The renderer cannot draw into a texture ({0}); fading groups draw part by part",
                         SDL_GetError());
        }
        return Mode::Direct;
    }
    s.open.push_back(Open{s.open.size(), previous, batch.targetOrigin(), batch.targetScale(), region, width, height});
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    batch.SetTargetMapping(region.min(), scale);
    return Mode::Layered;
}

void OpacityLayer::End(DrawBatch& batch, float opacity) {
    State& s = S();
    if (s.open.empty()) return;
    batch.Flush();
    const Open layer = s.open.back();
    s.open.pop_back();
    SDL_Renderer* renderer = batch.renderer();
    Picture& p = s.pictures[layer.picture];
    SDL_Texture* source = nullptr;
    bool premultiplied = false;
    if (!p.target) {
        batch.PopRasterTarget();
        source = StraightenFromMemory(renderer, p, layer.width, layer.height) ? p.straight : nullptr;
    } else {
        if (s.premultiplied < 0) s.premultiplied = SDL_SetTextureBlendMode(p.target, PremultipliedBlend()) == 0 ? 1 : 0;
        premultiplied = s.premultiplied == 1;
        source = premultiplied ? p.target : Straighten(renderer, p, layer.width, layer.height) ? p.straight : nullptr;
        SDL_SetRenderTarget(renderer, layer.previousTarget);
    }
    batch.SetTargetMapping(layer.previousOrigin, layer.previousScale);
    if (!source || !(opacity > 0.0f)) return;

    const Uint8 a = static_cast<Uint8>(Clamp01(opacity) * 255.0f + 0.5f);
    // Premultiplied colour fades by scaling all four channels.
    const SDL_Color tint = premultiplied ? SDL_Color{a, a, a, a} : SDL_Color{255, 255, 255, a};
    const float u = static_cast<float>(layer.width) / static_cast<float>(p.width);
    const float v = static_cast<float>(layer.height) / static_cast<float>(p.height);
    const Rect& r = layer.region;
    const SDL_Vertex quad[4] = {{{r.x, r.y}, tint, {0.0f, 0.0f}},
                                {{r.xMax(), r.y}, tint, {u, 0.0f}},
                                {{r.xMax(), r.yMax()}, tint, {u, v}},
                                {{r.x, r.yMax()}, tint, {0.0f, v}}};
    batch.DrawQuad(source, quad, premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
}

void OpacityLayer::Release() {
    State& s = S();
    for (Picture& p : s.pictures) Free(p);
    s.pictures.clear();
    s.open.clear();
    s.premultiplied = -1;
    s.renderer = nullptr;
}

}  // namespace engine
