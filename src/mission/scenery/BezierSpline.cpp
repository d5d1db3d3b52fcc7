/*
 * Spreads one t evenly over the segments, blends four control points in local x and y, and lets
 * GetPoint carry the result into the world. Neighbouring segments share an anchor, hence the step
 * of three points.
 */
#include "mission/scenery/BezierSpline.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

// Seven points give (7 - 1) / 3 = 2 segments; points beyond the last whole segment are ignored.
int BezierSpline::CurveCount() const { return controlPoints.empty() ? 0 : (ControlPointCount() - 1) / 3; }

engine::Vector3 BezierSpline::GetControlPoint(int index) const {
    if (index < 0 || index >= ControlPointCount()) return {};
    return controlPoints[static_cast<std::size_t>(index)];
}

engine::Vector2 BezierSpline::GetLocalPoint(float t) const {
    const int curves = CurveCount();
    if (curves <= 0) return controlPoints.empty() ? engine::Vector2{} : controlPoints.front().XY();
    t = engine::Clamp01(t) * static_cast<float>(curves);
    // With two segments t = 1 scales to 2; the cap keeps segment 1 with a local t of 1, its last
    // anchor, instead of reading past the points.
    const int curve = std::min(static_cast<int>(t), curves - 1);
    t -= static_cast<float>(curve);
    const std::size_t i = static_cast<std::size_t>(curve) * 3;
    const engine::Vector2 p0 = controlPoints[i].XY();
    const engine::Vector2 p1 = controlPoints[i + 1].XY();
    const engine::Vector2 p2 = controlPoints[i + 2].XY();
    const engine::Vector2 p3 = controlPoints[i + 3].XY();
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::Vector3 BezierSpline::GetPoint(float t) const {
    const engine::Vector2 world = transform()->TransformPoint(GetLocalPoint(t));
    // The depth is the transform's; the z of the control points has no effect.
    return {world.x, world.y, transform()->position().z};
}

ENGINE_REGISTER_COMPONENT(BezierSpline, [](auto& type) { type.Field("controlPoints", &BezierSpline::controlPoints); });

}  // namespace kelvaro
