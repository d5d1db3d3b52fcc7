#pragma once
// SafeArea: keeps an element out of the screen's notch and rounded corners. The element fills its
// parent less the screen's safe-area insets (its anchors and size are then ignored), so put it on
// a full-screen element and lay the controls out inside it.
//
// The insets come from the platform where it tells them (SDL 2 does not: zero there) unless they
// are simulated (the `--safe-area` option, for tests and screenshots). They are held in window
// points; each is held to at most a third of the screen's side.

#include <optional>

#include "platform/object/Component.h"

namespace engine {

// Space cut from a screen's edges.
struct ScreenInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool operator==(const ScreenInsets&) const = default;
};

class SafeArea final : public Component {
public:
    // Stands in for the platform's insets (window points); nullopt goes back to the platform's.
    static void Simulate(std::optional<ScreenInsets> points);
    // The insets in drawable pixels for the current screen.
    static ScreenInsets pixelInsets();
    // The same in units of `pixelsPerUnit` pixels each (canvas units: the canvas's scale).
    static ScreenInsets InsetsIn(float pixelsPerUnit);

    void Awake() override;
    void OnDisable() override;
};

}  // namespace engine
