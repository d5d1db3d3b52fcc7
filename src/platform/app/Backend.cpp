/*
 * Turns SDL's events into the signals the game listens to and keeps the render system, the
 * screen's size and the event watch in step with the current renderer. Lifecycle events can reach
 * HandleLifecycle twice, through BackendEventWatch as they are sent and through PollEvents later,
 * so _handledEarly counts the queued copies to pass over. Flags behind paused() change after the
 * signal when pausing and before it when resuming, so listeners run unpaused both times unless the
 * other cause still holds.
 */
#include "platform/app/Backend.h"

#include <SDL.h>

#include "platform/app/HeadlessBackend.h"
#include "platform/app/WindowBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

// Slots of Backend::_handledEarly.
int LifecycleSlot(Uint32 type) {
    // The other background and foreground events give -1, so the poll merely hands them to
    // HandleEvent and onEvent.
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND: return 0;
        case SDL_APP_DIDENTERFOREGROUND: return 1;
        case SDL_APP_TERMINATING: return 2;
        default: return -1;
    }
}

}  // namespace

// Phones send the lifecycle events from inside the system's own callbacks and may suspend the
// app before the next poll; handling them here, as they arrive, lets the game save in time.
int BackendEventWatch(void* userData, SDL_Event* event) {
    auto* backend = static_cast<Backend*>(userData);
    const int slot = LifecycleSlot(event->type);
    // Only on the game's thread: elsewhere the poll delivers them a moment later.
    if (slot >= 0 && SDL_ThreadID() == backend->_mainThread) {
        backend->HandleLifecycle(event->type);
        // A count, not a flag: two such events before one poll leave two queued copies, and both
        // must be skipped.
        ++backend->_handledEarly[slot];
    }
    // SDL ignores what a watch returns; the event stays in the queue either way.
    return 1;
}

std::unique_ptr<Backend> Backend::Create(const BackendOptions& options) {
    if (options.headless) return HeadlessBackend::Create(options.width, options.height, options.pixelDensity);
    return WindowBackend::Create(options);
}

Backend::Backend() : _mainThread(SDL_ThreadID()) {}

Backend::~Backend() {
    // Without this SDL would go on calling the watch with a pointer to a destroyed object.
    if (_watching) SDL_DelEventWatch(BackendEventWatch, this);
}

void Backend::AttachRenderer(SDL_Renderer* renderer, SDL_Surface* drawnInto) {
    _renderer = renderer;
    RenderSystem::Get().Attach(renderer, drawnInto);
    if (!_watching) {
        SDL_AddEventWatch(BackendEventWatch, this);
        _watching = true;
    }
}

void Backend::DetachRenderer() {
    // Another back end may have attached its own renderer since; that one must stay attached.
    if (RenderSystem::IsAlive() && RenderSystem::Get().renderer() == _renderer) RenderSystem::Get().Detach();
    _renderer = nullptr;
    if (_watching) {
        SDL_DelEventWatch(BackendEventWatch, this);
        _watching = false;
    }
}

void Backend::UpdateSizes(PixelSize drawable, PixelSize window) {
    if (drawable.width <= 0 || drawable.height <= 0) return;  // minimised
    if (window.width <= 0 || window.height <= 0) window = drawable;
    const bool changed = !(drawable == _drawableSize) || !(window == _windowSize);
    _drawableSize = drawable;
    _windowSize = window;
    Screen::Set(drawable.width, drawable.height, window.width, window.height);
    if (changed) onResized.Raise(drawable, window);
}

void Backend::RequestQuit() {
    if (_quitRequested) return;
    // Set before raising, so a listener that asks to quit again does not raise the signal a second
    // time.
    _quitRequested = true;
    onQuitRequested.Raise();
}

void Backend::HandleLifecycle(std::uint32_t type) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            // Told first, paused after: the listeners save while the game still runs.
            if (!_inBackground) {
                onBackgroundChanged.Raise(true);
                _inBackground = true;
            }
            // Reached even when already in the background: that signal is not repeated, but the
            // quit still goes out.
            if (type == SDL_APP_TERMINATING) RequestQuit();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (_inBackground) {
                _inBackground = false;
                onBackgroundChanged.Raise(false);
            }
            break;
        default: break;
    }
}

void Backend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const int slot = LifecycleSlot(event.type);
        if (slot >= 0) {
            // Only the lifecycle handling is skipped; the event is still handed on below.
            if (_handledEarly[slot] > 0) --_handledEarly[slot];
            else HandleLifecycle(event.type);
        } else if (event.type == SDL_QUIT) {
            RequestQuit();
        } else if (event.type == SDL_APP_LOWMEMORY) {
            TextureCache::Get().ReleaseUndrawn();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !_focusLost) {
                onFocusChanged.Raise(false);
                _focusLost = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && _focusLost) {
                _focusLost = false;
                onFocusChanged.Raise(true);
            }
        }
        HandleEvent(event);
        onEvent.Raise(event);
    }
}

}  // namespace engine
