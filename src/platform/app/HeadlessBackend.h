#pragma once
// HeadlessBackend: no window and no sound device. It draws with SDL's software renderer into a
// surface in memory of an explicit size, so that tests, the script driver and screenshots see
// the same picture as the window. It runs on SDL's "dummy" video driver.

#include <memory>
#include <string>

#include "platform/app/Backend.h"

struct SDL_Surface;
struct SDL_Color;

namespace engine {

class HeadlessBackend final : public Backend {
public:
    // A drawable of width x height pixels; `pixelDensity` pixels per window point stands in for
    // a HiDPI display. Null (with a log line) when SDL cannot start.
    static std::unique_ptr<HeadlessBackend> Create(int width, int height, float pixelDensity = 1.0f);
    ~HeadlessBackend() override;

    bool isHeadless() const override { return true; }
    bool SaveScreenshot(const std::string& path) override;

    // As a window resize would: a new drawable of this size; resize listeners are told.
    bool Resize(int width, int height);

    // The last drawn frame.
    SDL_Surface* surface() const { return _surface; }
    // One pixel of the last drawn frame, or transparent black outside it.
    SDL_Color ReadPixel(int x, int y) const;

private:
    HeadlessBackend() = default;
    bool MakeTarget(int width, int height);

    SDL_Surface* _surface = nullptr;
    float _pixelDensity = 1.0f;
    bool _sdlStarted = false;
};

}  // namespace engine
