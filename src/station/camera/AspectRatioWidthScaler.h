#pragma once
// AspectRatioWidthScaler: the factor on the station camera's orthographic size that keeps the width
// seen at every node the width a 16:9 screen shows (a 4:3 screen sees more height, 21:9 less).
// It sits on the camera view's object and recomputes the factor whenever the screen is resized.

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/object/Subscription.h"

namespace kelvaro {

class AspectRatioWidthScaler : public engine::Component {
public:
    static constexpr float DEFAULT_ASPECT_RATIO = 16.0f / 9.0f;

    float cameraSizeScaleFactor = 1.0f;
    // Raised after a resize changed the factor.
    engine::Signal<> onScaleFactorChanged;

    // (16/9) / (width/height); 1 for a screen without size.
    static float ScaleFactorFor(int width, int height);

    // From the screen's current size in pixels; logs the aspect ratio.
    void UpdateCameraSizeScaleFactor();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScreenResized();

    engine::Subscription _resized;
};

}  // namespace kelvaro
