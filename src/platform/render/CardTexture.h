#pragma once
// MakeCardTexture: the texture a picture becomes on the attached renderer. On the software
// renderer an ARGB picture becomes a streaming texture, whose pixels the engine's own raster reads
// in place (SDL gives no access to a static one's); elsewhere SDL makes it as it likes.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Null when no texture could be made (SDL_GetError says why). Its pixels never change: the screen's
// frame on the processor knows it by a serial of its own (see ScreenFrame).
SDL_Texture* MakeCardTexture(SDL_Renderer* renderer, SDL_Surface* surface);
// Destroys a texture, after the screen's frame has drawn what it recorded with it.
void DestroyCardTexture(SDL_Texture* texture);

}  // namespace engine
