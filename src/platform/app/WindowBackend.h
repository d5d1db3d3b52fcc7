#pragma once
// WindowBackend: the desktop window. Resizable, HiDPI-aware (the drawable's pixels may outnumber
// the window's points), full screen at start or toggled by F11, drawn by an accelerated renderer
// with vsync, or by the software renderer: when asked for, where no accelerated one is available,
// or where the accelerated one is an OpenGL that draws on the processor.

#include <memory>
#include <string>

#include "platform/app/Backend.h"

struct SDL_Window;

namespace engine {

class WindowBackend final : public Backend {
public:
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 240;

    // Null (with a log line) when no window can be made.
    static std::unique_ptr<WindowBackend> Create(const BackendOptions& options);
    ~WindowBackend() override;

    bool isHeadless() const override { return false; }
    void SetFullscreen(bool fullscreen) override;
    bool fullscreen() const override { return _fullscreen; }
    // The frame after this call is written: a window's picture is gone once it is shown.
    bool SaveScreenshot(const std::string& path) override;

    bool vsync() const override { return _vsync; }
    int refreshRate() const override { return _refreshRate; }

    SDL_Window* window() const { return _window; }
    bool isSoftware() const { return _software; }

protected:
    void HandleEvent(const SDL_Event& event) override;

private:
    WindowBackend() = default;
    void RefreshSizes();
    void RefreshRate();

    SDL_Window* _window = nullptr;
    bool _fullscreen = false;
    bool _software = false;
    bool _vsync = false;
    int _refreshRate = 0;
    bool _sdlStarted = false;
};

}  // namespace engine
