#pragma once
// MakeCardTexture: the texture a picture becomes on the attached renderer. On the software
// renderer an ARGB picture becomes a streaming texture, whose pixels the engine's own raster reads
// in place (SDL gives no access to a static one's); elsewhere SDL makes it as it likes.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Null when no texture could be made (SDL_GetError says why).
SDL_Texture* MakeCardTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
