/*
 * Decides when art may be drawn again at another size, and takes such pictures back once they go
 * undrawn. NoteCamera counts the frames a camera's zoom stands still, MayRasterise joins that
 * count with the time Charge has added since BeginFrame, and WantedScale picks the size. Held
 * lists whoever keeps a picture, and ReleaseUnseen walks those lists after drawing.
 */
#include "platform/render/SharpArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/ExactArt.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace {

struct CameraZoom {
    float size = 0.0f;
    int steadyFrames = 0;
};

// Keyed by address, so ForgetCamera has to run before a camera's memory is reused, or the next
// camera there would inherit its count.
std::unordered_map<const Camera*, CameraZoom>& Zooms() {
    static std::unordered_map<const Camera*, CameraZoom> zooms;
    return zooms;
}

double g_spent = 0.0;

std::vector<Ref<Renderer>>& Holders() {
    static std::vector<Ref<Renderer>> holders;
    return holders;
}

// The art is a member of its owner: it is reached only while the owner is alive.
struct ExactHolder {
    Ref<Component> owner;
    ExactArt* art = nullptr;
};

std::vector<ExactHolder>& ExactHolders() {
    static std::vector<ExactHolder> holders;
    return holders;
}

}  // namespace

void SharpArt::BeginFrame() { g_spent = 0.0; }

void SharpArt::NoteCamera(const Camera& camera) {
    CameraZoom& zoom = Zooms()[&camera];
    const float size = camera.orthographicSize();
    if (size == zoom.size) {
        if (zoom.steadyFrames < STEADY_FRAMES) ++zoom.steadyFrames;
    } else {
        zoom.size = size;
        // A new size noted four times running gives counts 0, 1, 2, 3, so MayRasterise can first
        // agree on the fourth.
        zoom.steadyFrames = 0;
    }
}

void SharpArt::ForgetCamera(const Camera& camera) { Zooms().erase(&camera); }

// Asked before the work, not during it: a job begun at 5 ms that takes 10 ms still finishes, and
// later ones are refused until BeginFrame.
bool SharpArt::HasBudget() { return g_spent < FRAME_BUDGET_SECONDS; }

bool SharpArt::MayRasterise(const Camera* camera) {
    if (!camera || !HasBudget()) return false;
    const auto it = Zooms().find(camera);
    return it != Zooms().end() && it->second.steadyFrames >= STEADY_FRAMES;
}

void SharpArt::Charge(std::uint64_t startCounter) {
    g_spent += static_cast<double>(SDL_GetPerformanceCounter() - startCounter) /
               static_cast<double>(SDL_GetPerformanceFrequency());
}

void SharpArt::Held(Renderer& renderer) {
    for (const Ref<Renderer>& held : Holders()) {
        if (held.Get() == &renderer) return;
    }
    Holders().emplace_back(&renderer);
}

void SharpArt::Held(Component& owner, ExactArt& art) {
    if (art._listed) return;
    art._listed = true;
    ExactHolders().push_back({Ref<Component>(&owner), &art});
}

void SharpArt::ReleaseUnseen(std::int64_t frame) {
    std::vector<Ref<Renderer>>& holders = Holders();
    for (std::size_t i = 0; i < holders.size();) {
        Renderer* renderer = holders[i].Get();
        // Last seen in frame 100, a renderer keeps its picture through 129 and loses it at 130.
        if (renderer && renderer->visibleFrame() + RELEASE_FRAMES > frame) {
            ++i;
            continue;
        }
        if (renderer) renderer->ReleaseSharpArt();
        // The last entry fills the gap, and `i` stays put so that it is examined next.
        holders[i] = holders.back();
        holders.pop_back();
    }
    std::vector<ExactHolder>& exact = ExactHolders();
    for (std::size_t i = 0; i < exact.size();) {
        const bool alive = exact[i].owner.Get() != nullptr;
        if (alive && exact[i].art->held() && exact[i].art->drawnFrame() + RELEASE_FRAMES > frame) {
            ++i;
            continue;
        }
        if (alive) {
            exact[i].art->Release();
            // Lets Held list this art again; with the flag still set it would return early.
            exact[i].art->_listed = false;
        }
        exact[i] = exact.back();
        exact.pop_back();
    }
}

float SharpArt::WantedScale(float shownScale, float heldScale) {
    if (!(shownScale > 0.0f) || !std::isfinite(shownScale) || !(heldScale > 0.0f)) return 0.0f;
    if (shownScale > heldScale * UPGRADE_FACTOR || heldScale > shownScale * DOWNGRADE_FACTOR) {
        // The nearest half-octave step (not the next one up, as loading does): a zoomed-in room's
        // figure atlases are large, and a picture at most a fifth coarser than the screen still
        // reads as crisp.
        const float clamped = std::clamp(shownScale, TextureCache::MIN_RASTER_SCALE, TextureCache::MAX_RASTER_SCALE);
        // Shown at 1.5, if the clamp leaves that alone: log2 is 0.585, doubled and rounded 1,
        // halved 0.5, so the result is about 1.41.
        const float wanted = std::exp2(std::round(2.0f * std::log2(clamped)) * 0.5f);
        // Clamping can lead back to the held scale; 0 then avoids drawing the same picture again.
        return std::fabs(wanted - heldScale) < 1e-3f * heldScale ? 0.0f : wanted;
    }
    return 0.0f;
}

}  // namespace engine
