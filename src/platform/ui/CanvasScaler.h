#pragma once
// CanvasScaler: how many pixels one canvas unit covers. With ScaleWithScreenSize the interface is
// authored at `referenceResolution` and scaled to the screen: `matchWidthOrHeight` 0 follows the
// width, 1 the height, values between blend the two (in log space, so 0.5 keeps the geometric
// mean). With ConstantPixelSize one unit is `scaleFactor` pixels. Recomputed on every resize.

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    ENGINE_NESTED_ENUM_NAMES(ScaleMode, {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                             {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    // The scale for a screen of `screen` pixels; invalid settings log once and give 1.
    float ScaleFor(Vector2 screen) const;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
            .Field("scaleFactor", &CanvasScaler::scaleFactor);
    }

private:
    mutable bool _warned = false;
};

}  // namespace engine
