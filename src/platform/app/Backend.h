#pragma once
// Backend: what the game needs from the platform's window and event loop. Two kinds: a window
// on the desktop (WindowBackend) and a headless one that draws into memory for tests, scripts
// and screenshots (HeadlessBackend). A back end keeps the screen's size current and attaches its
// renderer to the render pass while it lives.
//
// Events: PollEvents hands every SDL event to `onEvent` (the input system listens). Losing focus
// and going to the background are told to their listeners before `paused()` turns true, so
// that the game can save its progress before its clock and sound stop.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/RendererChoice.h"
#include "platform/object/Signal.h"

struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

struct BackendOptions {
    bool headless = false;
    // Window: the size in points at start; headless: the drawable's size in pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Window only: which renderer draws it (headless always draws in software, into memory).
    RendererMode renderer = RendererMode::Auto;
    std::string title = "Kelvaro";
    // Headless only: pixels per window point, to stand in for a HiDPI display.
    float pixelDensity = 1.0f;
};

class Backend {
public:
    // The back end the options ask for, or null (with a log line) when it cannot start.
    static std::unique_ptr<Backend> Create(const BackendOptions& options);

    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend();

    virtual bool isHeadless() const = 0;
    SDL_Renderer* renderer() const { return _renderer; }
    // The drawable in pixels and the window in points (the same when headless without density).
    PixelSize drawableSize() const { return _drawableSize; }
    PixelSize windowSize() const { return _windowSize; }

    // Takes every waiting SDL event and hands it on; call once per frame, before the frame.
    void PollEvents();

    // Full screen on the desktop (F11 toggles it); nothing headless.
    virtual void SetFullscreen(bool fullscreen) { (void)fullscreen; }
    virtual bool fullscreen() const { return false; }

    // True when presenting a frame waits for the display, so the loop need not wait itself.
    virtual bool vsync() const { return false; }
    // The display's refresh rate in Hz; 0 when unknown or when there is no display.
    virtual int refreshRate() const { return 0; }

    // Writes the last drawn frame as PNG; false (with a log line) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // True while the window has no focus or the app is in the background.
    bool paused() const { return _focusLost || _inBackground; }
    bool hasFocus() const { return !_focusLost; }
    bool inBackground() const { return _inBackground; }

    bool quitRequested() const { return _quitRequested; }
    // Asks the main loop to end (the back key on the home screen, a reset of progress).
    void RequestQuit();

    Signal<const SDL_Event&> onEvent;
    // true: focus gained; false: focus lost (raised before paused() turns true).
    Signal<bool> onFocusChanged;
    // true: going to the background (raised before paused() turns true); false: back in front.
    Signal<bool> onBackgroundChanged;
    Signal<> onQuitRequested;
    // The new drawable size in pixels and window size in points.
    Signal<PixelSize, PixelSize> onResized;

protected:
    Backend();
    // Attaches the renderer to the render pass (releasing the textures of any earlier one);
    // `drawnInto` is the surface a software renderer was made over.
    void AttachRenderer(SDL_Renderer* renderer, SDL_Surface* drawnInto = nullptr);
    // Detaches from the render pass; the subclass calls it before destroying the renderer.
    void DetachRenderer();
    // Records new sizes, tells the screen and, when they changed, the resize listeners.
    void UpdateSizes(PixelSize drawable, PixelSize window);
    // A subclass's own reaction to an event (resizes, keys), before it is handed on.
    virtual void HandleEvent(const SDL_Event& event) { (void)event; }

private:
    friend int BackendEventWatch(void* userData, SDL_Event* event);
    void HandleLifecycle(std::uint32_t type);

    SDL_Renderer* _renderer = nullptr;
    PixelSize _drawableSize;
    PixelSize _windowSize;
    bool _focusLost = false;
    bool _inBackground = false;
    bool _quitRequested = false;
    bool _watching = false;
    unsigned long _mainThread = 0;
    // Lifecycle events already handled by the watch, per kind, so the poll skips their copies.
    int _handledEarly[4] = {0, 0, 0, 0};
};

}  // namespace engine
