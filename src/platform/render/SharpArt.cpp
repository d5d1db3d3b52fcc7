#include "platform/render/SharpArt.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "platform/render/Camera.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace {

struct CameraZoom {
    float size = 0.0f;
    int steadyFrames = 0;
};

std::unordered_map<const Camera*, CameraZoom>& Zooms() {
    static std::unordered_map<const Camera*, CameraZoom> zooms;
    return zooms;
}

double g_spent = 0.0;

}  // namespace

void SharpArt::BeginFrame() { g_spent = 0.0; }

void SharpArt::NoteCamera(const Camera& camera) {
    CameraZoom& zoom = Zooms()[&camera];
    const float size = camera.orthographicSize();
    if (size == zoom.size) {
        if (zoom.steadyFrames < STEADY_FRAMES) ++zoom.steadyFrames;
    } else {
        zoom.size = size;
        zoom.steadyFrames = 0;
    }
}

void SharpArt::ForgetCamera(const Camera& camera) { Zooms().erase(&camera); }

bool SharpArt::MayRasterise(const Camera* camera) {
    if (!camera || g_spent >= FRAME_BUDGET_SECONDS) return false;
    const auto it = Zooms().find(camera);
    return it != Zooms().end() && it->second.steadyFrames >= STEADY_FRAMES;
}

void SharpArt::Charge(std::uint64_t startCounter) {
    g_spent += static_cast<double>(SDL_GetPerformanceCounter() - startCounter) /
               static_cast<double>(SDL_GetPerformanceFrequency());
}

float SharpArt::WantedScale(float shownScale, float heldScale) {
    if (!(shownScale > 0.0f) || !std::isfinite(shownScale) || !(heldScale > 0.0f)) return 0.0f;
    if (shownScale > heldScale * UPGRADE_FACTOR || heldScale > shownScale * DOWNGRADE_FACTOR) {
        const float wanted = TextureCache::QuantizeScale(shownScale);
        return wanted == heldScale ? 0.0f : wanted;
    }
    return 0.0f;
}

}  // namespace engine
