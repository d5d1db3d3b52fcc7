#pragma once
// BezierSpline: a chain of cubic Bézier segments drawn in the scene, such as the top line of a
// ground piece. Control points are in the spline's own coordinates; every third one (0, 3, 6, ...)
// is an anchor on the curve, the two between are its handles.

#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Component.h"

namespace kelvaro {

class BezierSpline : public engine::Component {
public:
    std::vector<engine::Vector3> controlPoints;

    int ControlPointCount() const { return static_cast<int>(controlPoints.size()); }
    // Whole segments: (count - 1) / 3.
    int CurveCount() const;
    engine::Vector3 GetControlPoint(int index) const;
    // The world-space point at t in [0, 1] along the whole chain (clamped); the spline's own
    // position when it has no whole segment.
    engine::Vector3 GetPoint(float t) const;
    // The same in the spline's own coordinates.
    engine::Vector2 GetLocalPoint(float t) const;
};

}  // namespace kelvaro
