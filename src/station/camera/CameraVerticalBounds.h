#pragma once
// CameraVerticalBounds: keeps the station camera's view inside the station vertically. The scene
// gives the bounds of the camera's centre for a view of `referenceSize` (the overview node's size,
// as seen on a 16:9 screen); the station then reaches from `centreMin - referenceSize` to
// `centreMax + referenceSize`, and a view of any other size is held inside that band.

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvaro {

struct CameraVerticalBounds {
    float centreMin = -std::numeric_limits<float>::infinity();
    float centreMax = std::numeric_limits<float>::infinity();
    // 0: the bounds hold the centre alone, whatever the view's size.
    float referenceSize = 0.0f;

    bool bounded() const { return std::isfinite(centreMin) && std::isfinite(centreMax); }
    float bottom() const { return centreMin - referenceSize; }
    float top() const { return centreMax + referenceSize; }

    // No view taller than the station, so that no size can show past both its ends at once.
    float ClampSize(float size) const {
        if (!bounded() || referenceSize <= 0.0f) return size;
        return std::min(size, std::max(0.0f, (top() - bottom()) * 0.5f));
    }

    // The centre for a view of half-height `size`: first raised to the lowest allowed centre, then
    // lowered to the highest.
    float ClampY(float y, float size) const {
        if (referenceSize <= 0.0f) return std::min(std::max(y, centreMin), centreMax);
        if (!bounded()) return y;
        const float low = bottom() + size;
        const float high = top() - size;
        if (low > high) return (bottom() + top()) * 0.5f;
        return std::min(std::max(y, low), high);
    }
};

}  // namespace kelvaro
