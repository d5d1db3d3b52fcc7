#pragma once
// The size of what is drawn: the drawable in pixels and the window in points (they differ on
// HiDPI displays). The back end keeps it current; cameras, the interface and input read it.
// Screen positions are in pixels with y down from the top-left corner.

#include "platform/base/Math.h"
#include "platform/object/Signal.h"

namespace engine {

class Screen {
public:
    // Without a back end (unit tests of game logic) the screen reads as 1280x720 at one pixel per point.
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    static int width() { return _width; }
    static int height() { return _height; }
    static int windowWidth() { return _windowWidth; }
    static int windowHeight() { return _windowHeight; }
    static float aspect() { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f; }
    // Pixels per window point along x (1 on ordinary displays, 2 on most HiDPI ones).
    static float pixelsPerPoint() {
        return _windowWidth > 0 ? static_cast<float>(_width) / static_cast<float>(_windowWidth) : 1.0f;
    }
    static Vector2 PointsToPixels(Vector2 points);
    static Vector2 PixelsToPoints(Vector2 pixels);

    // Bumped on every change of size; caches compare it.
    static unsigned version() { return _version; }
    // Raised after the size changed.
    static Signal<>& resized();

    // Called by the back end; a call with unchanged sizes does nothing.
    static void Set(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    static void ResetToDefault();

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
    static inline int _windowWidth = DEFAULT_WIDTH;
    static inline int _windowHeight = DEFAULT_HEIGHT;
    static inline unsigned _version = 1;
};

}  // namespace engine
