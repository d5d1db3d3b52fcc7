#include "platform/render/Texture.h"

#include <SDL.h>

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
            if (it != cache._byKey.end() && it->second.expired()) cache._byKey.erase(it);
        }
    }
    if (_surface) SDL_FreeSurface(_surface);
}

TextureHandle Texture::FromSurface(SDL_Surface* surface, std::string name, float rasterScale) {
    TextureHandle texture(new Texture());
    texture->_path = std::move(name);
    if (!(rasterScale > 0.0f)) rasterScale = 1.0f;
    texture->_rasterScale = rasterScale;
    if (surface) texture->_surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    TextureCache& cache = TextureCache::Get();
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
    texture->_artSize = {static_cast<float>(texture->_pixelWidth) / rasterScale,
                         static_cast<float>(texture->_pixelHeight) / rasterScale};
    texture->_uvPerArt = {1.0f / texture->_artSize.x, 1.0f / texture->_artSize.y};
    texture->_opaque = IsOpaque(texture->_surface);
    return texture;
}

bool Texture::IsOpaque(SDL_Surface* surface) {
    if (!surface || !surface->format->Amask) return surface != nullptr;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                       surface->format->BytesPerPixel);
            if ((pixel & surface->format->Amask) != surface->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Texture* Texture::Realize() { return TextureCache::Get().Realize(*this); }

void Texture::Release() {
    if (_sdl && _ownsSdl) SDL_DestroyTexture(_sdl);
    _sdl = nullptr;
    _ownsSdl = false;
}

}  // namespace engine
