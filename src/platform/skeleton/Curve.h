#pragma once
// How a key of a figure animation moves on to the next key: straight, held until the next key,
// along a named ease, or along a bezier whose shape is sampled once when the figure loads.

#include <array>
#include <memory>

#include "platform/base/EnumNames.h"

namespace engine {

enum class CurveEase {
    InQuad = 0,
    OutQuad = 1,
    InOutQuad = 2,
    InCubic = 3,
    OutCubic = 4,
    InOutCubic = 5,
    InSine = 6,
    OutSine = 7,
    InOutSine = 8,
    InBack = 9,
    OutBack = 10,
};
ENGINE_ENUM_NAMES(CurveEase, {CurveEase::InQuad, "InQuad"}, {CurveEase::OutQuad, "OutQuad"},
                  {CurveEase::InOutQuad, "InOutQuad"}, {CurveEase::InCubic, "InCubic"},
                  {CurveEase::OutCubic, "OutCubic"}, {CurveEase::InOutCubic, "InOutCubic"},
                  {CurveEase::InSine, "InSine"}, {CurveEase::OutSine, "OutSine"},
                  {CurveEase::InOutSine, "InOutSine"}, {CurveEase::InBack, "InBack"},
                  {CurveEase::OutBack, "OutBack"})

class Curve {
public:
    enum class Type { Linear = 0, Stepped = 1, Eased = 2, Bezier = 3 };
    ENGINE_NESTED_ENUM_NAMES(Type, {Type::Linear, "Linear"}, {Type::Stepped, "Stepped"},
                             {Type::Eased, "Eased"}, {Type::Bezier, "Bezier"})

    Curve() = default;
    static Curve Linear() { return {}; }
    static Curve Stepped();
    static Curve Eased(CurveEase ease);
    // Control points of a unit bezier from (0,0) to (1,1); x values are clamped into [0, 1] so that
    // the curve stays a function of time.
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

    Type type() const { return _type; }
    CurveEase ease() const { return _ease; }

    // The share of the way to the next key at `t`, the share of the time between the keys (0..1).
    float Evaluate(float t) const;

    static float Ease(CurveEase ease, float t);

private:
    static constexpr int BEZIER_SAMPLES = 16;
    struct BezierTable {
        std::array<float, BEZIER_SAMPLES + 1> x{};
        std::array<float, BEZIER_SAMPLES + 1> y{};
    };

    Type _type = Type::Linear;
    CurveEase _ease = CurveEase::InQuad;
    // Shared, because keys are copied while a figure loads and most keys have no bezier.
    std::shared_ptr<const BezierTable> _bezier;
};

}  // namespace engine
