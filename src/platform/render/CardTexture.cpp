/*
 * Makes and destroys the textures that pictures are drawn from, choosing a streaming texture for
 * ARGB pictures on the software renderer and SDL's own choice otherwise. ScreenFrame is told of
 * each texture made and of each one about to go.
 */
#include "platform/render/CardTexture.h"

#include <SDL_render.h>

#include "platform/render/ScreenFrame.h"

namespace engine {

SDL_Texture* MakeCardTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, surface);
        ScreenFrame::NameTexture(made);
        return made;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture) return nullptr;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    // A new streaming texture has no defined content, so the whole picture is copied in, row by
    // row with the surface's own pitch.
    const int updated = SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    if (locked) SDL_UnlockSurface(surface);
    if (updated != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    ScreenFrame::NameTexture(texture);
    return texture;
}

void DestroyCardTexture(SDL_Texture* texture) {
    if (!texture) return;
    // This must come before the destruction, since recorded drawing may still need the texture's
    // pixels.
    ScreenFrame::TextureChanging(texture);
    SDL_DestroyTexture(texture);
}

}  // namespace engine
