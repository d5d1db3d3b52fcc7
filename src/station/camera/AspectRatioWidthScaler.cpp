/*
 * Turns the screen's shape into a factor for the camera's size. While the component is enabled, a
 * resize recomputes it and tells listeners only if the value changed.
 */
#include "station/camera/AspectRatioWidthScaler.h"

#include "platform/base/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ScaleToWidth"};

}  // namespace

// The width seen is twice the orthographic size times the aspect, so this factor cancels the
// screen's shape: 1024x768 gives 1.778 / 1.333 = 1.333, and 2560x1080 gives 0.75.
float AspectRatioWidthScaler::ScaleFactorFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    return DEFAULT_ASPECT_RATIO / (static_cast<float>(width) / static_cast<float>(height));
}

void AspectRatioWidthScaler::UpdateCameraSizeScaleFactor() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    LOG("UpdateCameraSizeScaleFactor")
        .Info("Aspect Ratio: {0} / {1} = {2:##.##} (default={3:##.##})", width, height, aspect, DEFAULT_ASPECT_RATIO);
    cameraSizeScaleFactor = ScaleFactorFor(width, height);
}

// Connecting computes nothing: a caller that needs the factor before the first resize calls
// UpdateCameraSizeScaleFactor itself.
void AspectRatioWidthScaler::OnEnable() {
    _resized = engine::Screen::resized().Connect(this, [this] { OnScreenResized(); });
}

void AspectRatioWidthScaler::OnDisable() { _resized.Reset(); }

void AspectRatioWidthScaler::OnScreenResized() {
    const float before = cameraSizeScaleFactor;
    UpdateCameraSizeScaleFactor();
    // Exact comparison is enough: 1280x720 and 1920x1080 divide to the same float, so that resize
    // raises nothing.
    if (cameraSizeScaleFactor != before) onScaleFactorChanged.Raise();
}

ENGINE_REGISTER_COMPONENT(AspectRatioWidthScaler, [](auto& type) {
    type.Field("cameraSizeScaleFactor", &AspectRatioWidthScaler::cameraSizeScaleFactor);
});

}  // namespace kelvaro
