#pragma once
// SharpArt: art is rasterised for the zoom its scene starts with; a camera that zooms in (the
// station's, from the overview into a room) would show it stretched. Renderers ask here whether
// they may draw their art again at the size it is shown now: only once the camera's zoom has
// stood still for a few frames (a zoom in motion would rasterise every step of the way), and only
// within a small time budget per frame, so a room sharpens over a few frames instead of one
// long one.

#include <cstdint>

namespace engine {

class Camera;
class Component;
class ExactArt;
class Renderer;

class SharpArt {
public:
    static constexpr int STEADY_FRAMES = 3;
    static constexpr double FRAME_BUDGET_SECONDS = 0.006;
    // Sharper by at least this factor (one half-octave step) before art is drawn again.
    static constexpr float UPGRADE_FACTOR = 1.4f;
    // Art this many times sharper than shown goes back to a smaller picture (memory).
    static constexpr float DOWNGRADE_FACTOR = 2.9f;

    // Called once per frame by the render system, and per camera before it draws.
    static void BeginFrame();
    static void NoteCamera(const Camera& camera);
    static void ForgetCamera(const Camera& camera);

    // Whether art drawn through `camera` may be rasterised again now.
    static bool MayRasterise(const Camera* camera);
    // Whether this frame's budget has time left, for art whose own steadiness is known (ExactArt).
    static bool HasBudget();
    // Charges the time since `startCounter` (SDL_GetPerformanceCounter) to this frame's budget.
    static void Charge(std::uint64_t startCounter);

    // Frames a renderer may go undrawn before its own sharper picture is let go (memory: the
    // rooms the camera has left keep only the pictures everything shares).
    static constexpr std::int64_t RELEASE_FRAMES = 30;
    // A renderer that now holds a picture of its own.
    static void Held(Renderer& renderer);
    // An exact picture that `owner` (a renderer or an interface image) keeps as a member: let go
    // once it has not been drawn for RELEASE_FRAMES frames.
    static void Held(Component& owner, ExactArt& art);
    // Called by the render system after drawing frame `frame`.
    static void ReleaseUnseen(std::int64_t frame);

    // The scale to draw at when art shown at `shownScale` (pixels per art unit) is held at
    // `heldScale`, in half-octave steps; 0 when the held picture will do.
    static float WantedScale(float shownScale, float heldScale);
};

}  // namespace engine
