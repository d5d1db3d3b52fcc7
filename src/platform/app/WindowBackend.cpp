#include "platform/app/WindowBackend.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

std::unique_ptr<WindowBackend> WindowBackend::Create(const BackendOptions& options) {
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        Log::Error("[WindowBackend] SDL cannot start: {0}", SDL_GetError());
        return nullptr;
    }
    backend->_sdlStarted = true;
    // With no display SDL may still start a video driver that draws nowhere ("offscreen" renders
    // through a software OpenGL on every core). A window nobody can see is refused, unless that
    // driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(requested && *requested)) {
        Log::Error("cannot open a window: there is no display to show it on (SDL found only its \"{0}\" video "
                   "driver); use --headless",
                   driver);
        return nullptr;
    }
    // Smooth scaling of art, and a full-screen game that stays up when another window takes focus.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    int width = options.width;
    int height = options.height;
    if (width < MIN_WIDTH || height < MIN_HEIGHT) {
        Log::Warning("[WindowBackend] Window size {0}x{1} is below {2}x{3}; using 1280x720", width, height, MIN_WIDTH,
                     MIN_HEIGHT);
        width = 1280;
        height = 720;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    backend->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags);
    if (!backend->_window) {
        Log::Error("[WindowBackend] Cannot open a window: {0}", SDL_GetError());
        return nullptr;
    }
    backend->_fullscreen = options.fullscreen;
    SDL_SetWindowMinimumSize(backend->_window, MIN_WIDTH, MIN_HEIGHT);

    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer) {
        Log::Warning("[WindowBackend] No accelerated renderer ({0}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_SOFTWARE);
        backend->_software = true;
    }
    if (!renderer) {
        Log::Error("[WindowBackend] Cannot make a renderer: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        backend->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log::Info("[WindowBackend] Drawing with the {0} renderer", info.name ? info.name : "unnamed");
    }
    backend->AttachRenderer(renderer);
    backend->RefreshSizes();
    return backend;
}

WindowBackend::~WindowBackend() {
    SDL_Renderer* r = renderer();
    DetachRenderer();
    if (r) SDL_DestroyRenderer(r);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_QuitSubSystem(SUBSYSTEMS);
}

void WindowBackend::RefreshSizes() {
    // The window manager may change full screen on its own (a title-bar button).
    _fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    PixelSize window;
    SDL_GetWindowSize(_window, &window.width, &window.height);
    PixelSize drawable;
    if (!renderer() || SDL_GetRendererOutputSize(renderer(), &drawable.width, &drawable.height) != 0) drawable = window;
    UpdateSizes(drawable, window);
}

void WindowBackend::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("[WindowBackend] Cannot switch full screen {0}: {1}", fullscreen ? "on" : "off", SDL_GetError());
        return;
    }
    _fullscreen = fullscreen;
    RefreshSizes();
}

bool WindowBackend::SaveScreenshot(const std::string& path) {
    RenderSystem::Get().SaveNextFrame(path);
    return true;
}

void WindowBackend::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        SetFullscreen(!_fullscreen);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        // The card's textures are gone; every texture is made again on its next use.
        SDL_Renderer* r = renderer();
        DetachRenderer();
        AttachRenderer(r);
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: RefreshSizes(); break;
            default: break;
        }
    }
}

}  // namespace engine
