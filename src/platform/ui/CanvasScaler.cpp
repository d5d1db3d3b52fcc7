/*
 * Turns a screen size into pixels per canvas unit, by a fixed factor or by comparison with a
 * reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler, [](auto& type) { CanvasScaler::DescribeFields(type); });

float CanvasScaler::ScaleFor(Vector2 screen) const {
    const auto invalid = [this](const char* field) {
        if (!_warned) {
            _warned = true;
            Log::Warning("[CanvasScaler] {0}: {1} must be above 0; using a scale of 1",
                         gameObject() ? gameObject()->Path() : std::string("a canvas"), field);
        }
        return 1.0f;
    };
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        // The negated comparison also catches a value that is not a number.
        if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) return invalid("scaleFactor");
        return scaleFactor;
    }
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return invalid("referenceResolution");
    // An empty screen is no fault of the settings, so it gives 1 without a warning.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const float match = Clamp01(matchWidthOrHeight);
    // For a 1920x1080 reference and a 3840x1080 screen the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, match));
}

}  // namespace engine
