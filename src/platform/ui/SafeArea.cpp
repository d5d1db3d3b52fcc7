/*
 * Works out how much of each screen edge to keep clear, converting window points to drawable
 * pixels and then to canvas units. One static override, shared by the whole process, replaces the
 * platform's zero insets while it is set. The component computes no layout itself: it attaches to
 * its object's RectTransform on waking and releases the driven placement when disabled.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SafeArea, [](auto&) {});

namespace {
std::optional<ScreenInsets> g_simulated;

// SDL 2 has no call for the safe area (it arrived with SDL 3): the platform reports none.
ScreenInsets PlatformInsets() { return {}; }
}  // namespace

void SafeArea::Simulate(std::optional<ScreenInsets> points) {
    if (points) {
        const ScreenInsets& p = *points;
        // A NaN fails these comparisons as well, and one bad side drops all four.
        const bool valid = p.left >= 0.0f && p.top >= 0.0f && p.right >= 0.0f && p.bottom >= 0.0f;
        if (!valid) {
            Log::Warning("[SafeArea] Insets {0},{1},{2},{3} are not all 0 or more; using none", p.left, p.top, p.right,
                         p.bottom);
            points.reset();
        }
    }
    g_simulated = points;
}

ScreenInsets SafeArea::pixelInsets() {
    const ScreenInsets points = g_simulated ? *g_simulated : PlatformInsets();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Drawable pixels per window point: a window 400 wide with an 800 pixel drawable gives 2, so a
    // left inset of 20 points becomes 40 pixels. A zero window size falls back to 1 instead of
    // dividing by zero.
    const float sx = Screen::windowWidth() > 0 ? w / static_cast<float>(Screen::windowWidth()) : 1.0f;
    const float sy = Screen::windowHeight() > 0 ? h / static_cast<float>(Screen::windowHeight()) : 1.0f;
    // A third of a side at most: whatever the insets say, the middle of the screen stays usable.
    return {std::min(points.left * sx, w / 3.0f), std::min(points.top * sy, h / 3.0f),
            std::min(points.right * sx, w / 3.0f), std::min(points.bottom * sy, h / 3.0f)};
}

ScreenInsets SafeArea::InsetsIn(float pixelsPerUnit) {
    const ScreenInsets px = pixelInsets();
    const float s = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    return {px.left / s, px.top / s, px.right / s, px.bottom / s};
}

void SafeArea::Awake() { RectTransform::Of(gameObject())->Attach(this); }

void SafeArea::OnDisable() {
    if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) rt->ReleaseDriven();
}

}  // namespace engine
