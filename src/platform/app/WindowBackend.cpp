#include "platform/app/WindowBackend.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// glGetString and GL_RENDERER, fetched from the driver at run time: the engine links no OpenGL.
#if defined(_WIN32) && !defined(_WIN64)
using GetStringFunction = const unsigned char*(__stdcall*)(unsigned int);
#else
using GetStringFunction = const unsigned char* (*)(unsigned int);
#endif
constexpr unsigned int GL_RENDERER_NAME = 0x1F01;

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // The window's pixels go to the display as they are: through a texture, SDL would draw them with
    // the very OpenGL the software renderer is there to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The OpenGL driver's name for itself (GL_RENDERER) when `renderer` draws with OpenGL, else "".
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return {};
    if (!SDL_GL_GetCurrentContext()) return {};
    const auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// The renderer the mode asks for, or null.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererMode mode, bool vsync) {
    if (mode == RendererMode::Software) {
        Log::Info("[WindowBackend] Drawing in software, as asked");
        return CreateSoftwareRenderer(window);
    }
    if (mode == RendererMode::Auto && !MayHaveGraphicsCard()) {
        Log::Info("[WindowBackend] No graphics card here; drawing in software (--renderer accelerated tries OpenGL)");
        return CreateSoftwareRenderer(window);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
        Log::Warning("[WindowBackend] No accelerated renderer ({0}); drawing in software", SDL_GetError());
        return CreateSoftwareRenderer(window);
    }
    if (mode == RendererMode::Auto) {
        const std::string gl = OpenGlRendererName(renderer);
        if (IsSoftwareOpenGl(gl)) {
            Log::Info("[WindowBackend] The OpenGL here draws on the processor ({0}); drawing in software, "
                      "which is faster (--renderer accelerated keeps OpenGL)",
                      gl);
            SDL_DestroyRenderer(renderer);
            return CreateSoftwareRenderer(window);
        }
    }
    return renderer;
}

}  // namespace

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

    SDL_Renderer* renderer = CreateRenderer(backend->_window, options.renderer, options.vsync);
    if (!renderer) {
        Log::Error("[WindowBackend] Cannot make a renderer: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        backend->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer says it keeps in step, yet shows each frame at once.
        backend->_vsync = !backend->_software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info("[WindowBackend] Drawing with the {0} renderer{1}", info.name ? info.name : "unnamed",
                  backend->_vsync ? ", in step with the display" : "");
    }
    backend->AttachRenderer(renderer);
    backend->RefreshSizes();
    backend->RefreshRate();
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

void WindowBackend::RefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    _refreshRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 0;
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
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                RefreshRate();
                RefreshSizes();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: RefreshSizes(); break;
            default: break;
        }
    }
}

}  // namespace engine
