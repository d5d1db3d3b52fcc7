/*
 * Holds the current pixel and window sizes, converts positions between them, and announces each
 * real change through the version and the signal.
 */
#include "platform/render/Screen.h"

namespace engine {

Signal<>& Screen::resized() {
    static Signal<> signal;
    return signal;
}

// The axes scale separately: with 2560 pixels across a 1280-point window, x 100 becomes 200. A
// zero window size leaves that axis unscaled.
Vector2 Screen::PointsToPixels(Vector2 points) {
    const float sx = _windowWidth > 0 ? static_cast<float>(_width) / static_cast<float>(_windowWidth) : 1.0f;
    const float sy = _windowHeight > 0 ? static_cast<float>(_height) / static_cast<float>(_windowHeight) : 1.0f;
    return {points.x * sx, points.y * sy};
}

Vector2 Screen::PixelsToPoints(Vector2 pixels) {
    const float sx = _width > 0 ? static_cast<float>(_windowWidth) / static_cast<float>(_width) : 1.0f;
    const float sy = _height > 0 ? static_cast<float>(_windowHeight) / static_cast<float>(_height) : 1.0f;
    return {pixels.x * sx, pixels.y * sy};
}

void Screen::Set(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    // A minimised window reports zero; keep the last real size so that nothing divides by it.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    // Without a usable window size, one point counts as one pixel.
    if (windowWidth <= 0 || windowHeight <= 0) {
        windowWidth = pixelWidth;
        windowHeight = pixelHeight;
    }
    if (pixelWidth == _width && pixelHeight == _height && windowWidth == _windowWidth &&
        windowHeight == _windowHeight) {
        return;
    }
    _width = pixelWidth;
    _height = pixelHeight;
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
    ++_version;
    // Raised last, so that listeners already read the new sizes and version.
    resized().Raise();
}

void Screen::ResetToDefault() { Set(DEFAULT_WIDTH, DEFAULT_HEIGHT, DEFAULT_WIDTH, DEFAULT_HEIGHT); }

}  // namespace engine
