/*
 * Turns surfaces into textures and manages what they own. FromSurface keeps a converted copy of
 * the pixels in memory, shrunk if it is too large, or makes a placeholder if that fails. Realize
 * has the cache provide the SDL texture, and Release gives it up while the pixels stay.
 * TextureCache tracks each texture made here and counts its realized memory, so the destructor has
 * to undo that bookkeeping while the cache still exists.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/CardTexture.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace detail {
// Cleared when the cache is destroyed at exit; handles that outlive it only free their memory.
extern bool g_textureCacheAlive;
}  // namespace detail

Texture::~Texture() {
    if (detail::g_textureCacheAlive) {
        TextureCache& cache = TextureCache::Get();
        Release();
        cache.Untrack(this);
        if (!_key.empty()) {
            const auto it = cache._byKey.find(_key);
            // By now the handles to this texture are gone, so its own entry has expired. An entry
            // that is still live belongs to a newer texture loaded under the same key and must
            // stay.
            if (it != cache._byKey.end() && it->second.expired()) cache._byKey.erase(it);
        }
    }
    if (_surface) SDL_FreeSurface(_surface);
}

// The given surface is only read and still belongs to the caller; the texture owns a converted
// copy. The result is never null: a failure gives a placeholder.
TextureHandle Texture::FromSurface(SDL_Surface* surface, std::string name, float rasterScale) {
    TextureHandle texture(new Texture());
    texture->_path = std::move(name);
    if (!(rasterScale > 0.0f)) rasterScale = 1.0f;
    texture->_rasterScale = rasterScale;
    TextureCache& cache = TextureCache::Get();
    if (surface) texture->_surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (texture->_surface) {
        const float fit = cache.FitScale(texture->_surface->w, texture->_surface->h);
        // Reduce frees the surface it is given and may return null, so its result must replace the
        // pointer at once.
        if (fit < 1.0f) texture->_surface = Reduce(texture->_surface, fit, texture->_path, cache.maxTextureSize());
        // A surface 4000 wide at raster scale 2 that is reduced to 2000 gets scale 1, while its
        // art width remains 4000 / 2 = 2000, so sprites keep their size.
        if (texture->_surface) texture->_rasterScale = rasterScale * static_cast<float>(texture->_surface->w) /
                                                       static_cast<float>(surface->w);
    }
    // Done before either return, so that placeholders are tracked too and the destructor's Untrack
    // has its counterpart.
    cache.Track(texture.get());
    if (!texture->_surface) {
        cache.Fail(texture->_path, surface ? std::string("its surface cannot be copied: ") + SDL_GetError()
                                           : std::string("no surface was given"));
        texture->_placeholder = true;
        texture->_opaque = true;
        texture->_artSize = {TextureCache::PLACEHOLDER_ART_SIZE, TextureCache::PLACEHOLDER_ART_SIZE};
        texture->_pixelWidth = texture->_pixelHeight = 1;
        return texture;
    }
    texture->_pixelWidth = texture->_surface->w;
    texture->_pixelHeight = texture->_surface->h;
    // In the units of the surface given, also when it was drawn smaller to fit a texture.
    texture->_artSize = {static_cast<float>(surface->w) / rasterScale, static_cast<float>(surface->h) / rasterScale};
    // Factors from art units to texture coordinates: art 200 wide gives 0.005 per unit, so x = 100
    // maps to 0.5.
    texture->_uvPerArt = {1.0f / texture->_artSize.x, 1.0f / texture->_artSize.y};
    texture->_opaque = IsOpaque(texture->_surface);
    return texture;
}

// Takes ownership of `surface` and frees it on success and failure alike. Returns null if no
// smaller copy could be made.
SDL_Surface* Texture::Reduce(SDL_Surface* surface, float scale, const std::string& name, int maxSide) {
    // The cast drops fractions, so the lower bound matters for thin art: 5000 x 3 at scale 0.2
    // gives 1000 x 0, raised to 1000 x 1.
    const int w = std::clamp(static_cast<int>(static_cast<float>(surface->w) * scale), 1, maxSide);
    const int h = std::clamp(static_cast<int>(static_cast<float>(surface->h) * scale), 1, maxSide);
    SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (smaller && SDL_SoftStretchLinear(surface, nullptr, smaller, nullptr) != 0) {
        SDL_FreeSurface(smaller);
        smaller = nullptr;
    }
    if (smaller) {
        Log::Warning("[Texture] The {0} is {1}x{2} pixels, more than the largest texture ({3}); drawing it at {4}x{5}",
                     name, surface->w, surface->h, maxSide, w, h);
    } else {
        Log::Error("[Texture] The {0} is {1}x{2} pixels, more than the largest texture ({3}), and cannot be made "
                   "smaller: {4}",
                   name, surface->w, surface->h, maxSide, SDL_GetError());
    }
    // Freed last, because the messages above still read its size.
    SDL_FreeSurface(surface);
    return smaller;
}

bool Texture::IsOpaque(SDL_Surface* surface) {
    // Without an alpha channel no pixel can be transparent, so there is nothing to scan; a null
    // surface counts as not opaque.
    if (!surface || !surface->format->Amask) return surface != nullptr;
    // If the pixels cannot be read, the answer is the cautious one: not opaque.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by pitch, since a row may be padded beyond its pixels.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                       surface->format->BytesPerPixel);
            // With an alpha mask of 0xFF000000, a pixel 0x80FFFFFF keeps only 0x80000000 and
            // fails; one such pixel ends both loops.
            if ((pixel & surface->format->Amask) != surface->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Texture* Texture::Realize() {
    TextureCache& cache = TextureCache::Get();
    SDL_Texture* sdl = cache.Realize(*this);
    cache.CountRealized(*this);
    return sdl;
}

void Texture::Release() {
    // A texture that is not owned is only forgotten. Clearing both fields afterwards keeps a
    // second call from destroying it twice.
    if (_sdl && _ownsSdl) DestroyCardTexture(_sdl);
    _sdl = nullptr;
    _ownsSdl = false;
    // This reaches into the cache, which is why the destructor calls Release only while the cache
    // is alive.
    if (_realizedBytes > 0) TextureCache::Get().CountReleased(*this);
}

}  // namespace engine
