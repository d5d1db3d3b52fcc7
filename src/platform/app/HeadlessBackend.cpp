/*
 * Runs the game without a window: a software renderer draws into a surface in memory, which
 * SaveScreenshot and ReadPixel read directly. Create starts SDL and calls MakeTarget, which Resize
 * uses again for a new size. The renderer draws into the surface, so it is always detached and
 * destroyed before the surface is freed, and SDL's subsystems go last.
 */
#include "platform/app/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace engine {
namespace {
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int MAX_SIDE = 16384;
}  // namespace

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height, float pixelDensity) {
    // An unusable size or density is replaced with a default; null is returned only when SDL or
    // the drawing surface fails.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Error("[HeadlessBackend] Size {0}x{1} is not usable; using {2}x{3}", width, height, 1280, 720);
        width = 1280;
        height = 720;
    }
    // MakeTarget divides by the density, so zero must not get through; the negated comparison
    // catches NaN as well.
    if (!(pixelDensity > 0.0f) || !std::isfinite(pixelDensity)) {
        Log::Error("[HeadlessBackend] Pixel density {0} is not a positive number; using 1", pixelDensity);
        pixelDensity = 1.0f;
    }
    // The "offscreen" driver would load a GL stack that the leak checker reports; "dummy" draws
    // nothing itself, which is all a software renderer into memory needs.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    // No sound device either, unless the caller chose a driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend());
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        Log::Error("[HeadlessBackend] SDL cannot start: {0}", SDL_GetError());
        return nullptr;
    }
    // Tells the destructor to quit the subsystems, also when MakeTarget fails below and the
    // half-built back end is destroyed.
    backend->_sdlStarted = true;
    backend->_pixelDensity = pixelDensity;
    if (!backend->MakeTarget(width, height)) return nullptr;
    return backend;
}

HeadlessBackend::~HeadlessBackend() {
    // Fetched first, because DetachRenderer clears the pointer.
    SDL_Renderer* r = renderer();
    DetachRenderer();
    if (r) SDL_DestroyRenderer(r);
    if (_surface) SDL_FreeSurface(_surface);
    if (_sdlStarted) SDL_QuitSubSystem(SUBSYSTEMS);
}

bool HeadlessBackend::MakeTarget(int width, int height) {
    // The new surface and renderer are made before the old ones are touched, so a failed resize
    // leaves the previous pair in use.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* made = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!made) {
        Log::Error("[HeadlessBackend] Cannot make a {0}x{1} drawing surface: {2}", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    SDL_Renderer* old = renderer();
    DetachRenderer();
    if (old) SDL_DestroyRenderer(old);
    if (_surface) SDL_FreeSurface(_surface);
    _surface = surface;
    AttachRenderer(made, surface);
    // 1280x720 pixels at density 2 make a window of 640x360 points; a side never rounds down to 0.
    const PixelSize window{std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / _pixelDensity))),
                           std::max(1, static_cast<int>(std::lround(static_cast<float>(height) / _pixelDensity)))};
    UpdateSizes({width, height}, window);
    return true;
}

bool HeadlessBackend::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Error("[HeadlessBackend] Cannot resize to {0}x{1}", width, height);
        return false;
    }
    // Keeps the surface, and the picture on it, when nothing changes.
    if (width == drawableSize().width && height == drawableSize().height) return true;
    return MakeTarget(width, height);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    if (!_surface || IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("[HeadlessBackend] Cannot save the screenshot {0}: {1}", path, SDL_GetError());
        return false;
    }
    Log::Info("[HeadlessBackend] Saved the screenshot {0}", path);
    return true;
}

SDL_Color HeadlessBackend::ReadPixel(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    // Outside the image the result is transparent black, the same as a pixel that holds zeros.
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return c;
    // The pitch is a row's length in bytes and can exceed width times 4, so rows are stepped in
    // bytes. Reading a Uint32 fits the 32-bit format MakeTarget asks for.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGBA(pixel, _surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine
