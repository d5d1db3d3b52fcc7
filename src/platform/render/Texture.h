#pragma once
// Texture: one picture on the graphics card, shared by handle. Art is measured in art units
// (an SVG document's own units); the picture holds `rasterScale` pixels per art unit, so
// sprites keep their size in the world whatever resolution the art was drawn at.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture;
using TextureHandle = std::shared_ptr<Texture>;

class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A texture from a surface drawn elsewhere (text); the surface is copied, so the texture
    // survives a change of renderer. `rasterScale` is the surface's pixels per art unit. A surface
    // larger than the largest texture is kept at a lower resolution (one log line); the texture
    // still covers the surface's art size.
    static TextureHandle FromSurface(SDL_Surface* surface, std::string name, float rasterScale = 1.0f);

    // The art file, or the name given to a surface texture.
    const std::string& path() const { return _path; }
    Vector2 artSize() const { return _artSize; }
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    float rasterScale() const { return _rasterScale; }
    // True when the art could not be loaded and the magenta placeholder stands in for it.
    bool isPlaceholder() const { return _placeholder; }
    // True when every pixel is fully opaque (known once drawn): such art needs no blending,
    // which the software renderer does several times faster.
    bool isOpaque() const { return _opaque; }

    // The card's texture; made on first use once a renderer is attached (null without one).
    // Renderers call it as they draw, which is how the cache knows what was drawn when.
    SDL_Texture* Get() {
        _drawnFrame = _frame;
        if (_sdl) return _sdl;
        return Realize();
    }
    bool isRealized() const { return _sdl != nullptr; }

    // Texture coordinates (0..1) of a point in art units, y down from the top-left corner.
    // Held inside 0..1: the drawing call refuses coordinates a rounding error past the edge.
    Vector2 ArtToUV(Vector2 art) const { return {Clamp01(art.x * _uvPerArt.x), Clamp01(art.y * _uvPerArt.y)}; }

private:
    friend class TextureCache;
    Texture() = default;
    SDL_Texture* Realize();
    void Release();  // drops the card's texture, keeping what is needed to make it again
    static bool IsOpaque(SDL_Surface* surface);
    // Frees `surface` and returns a copy `scale` times its size, or null (both logged).
    static SDL_Surface* Reduce(SDL_Surface* surface, float scale, const std::string& name, int maxSide);

    std::string _path;
    std::string _key;                 // the cache key while the texture is cached by path
    Vector2 _artSize{};
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    float _rasterScale = 1.0f;
    float _scalePerScreenPixel = 0.0f;  // > 0: the scale wanted per pixel of screen height
    Vector2 _uvPerArt{};
    SDL_Texture* _sdl = nullptr;
    bool _ownsSdl = false;
    bool _placeholder = false;
    bool _opaque = false;
    bool _stretchedToPixels = false;  // drawn at exactly its pixel size, whatever the art's proportions
    SDL_Surface* _surface = nullptr;  // the source of a surface texture
    std::size_t _liveIndex = 0;
    // Memory bookkeeping (TextureCache::SetMemoryBudget): the pass that last drew it, and the
    // bytes it adds to the cache's total while it holds a card texture of its own.
    std::int64_t _drawnFrame = -1;
    std::size_t _realizedBytes = 0;
    static inline std::int64_t _frame = 0;  // the pass being drawn, counted by the cache
};

}  // namespace engine
