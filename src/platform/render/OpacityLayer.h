#pragma once
// OpacityLayer: a group of parts (a figure, an interface subtree) drawn as one picture with one
// opacity. Begin sends what the batch draws next into an offscreen picture of the group's pixels;
// End lays that picture over the target at the opacity, so that the parts never show through each
// other while the group fades. Layers nest (a fading badge inside a fading panel).
//
// The picture is at most the largest texture: a larger group is drawn into it at a lower
// resolution (logged once). Where the renderer cannot draw into textures, Begin says so and the
// caller draws its parts one by one at the opacity (logged once).

#include <vector>

#include "platform/render/Rect.h"

namespace engine {

class DrawBatch;

class OpacityLayer {
public:
    enum class Mode {
        Layered,  // draw the parts at full opacity, then End
        Direct,   // no layer: draw the parts at the opacity, and no End
        Hidden,   // nothing of the group is on the target: draw nothing, and no End
    };

    // Opens a layer over `pixelBounds` (screen pixels, as the batch is given them).
    static Mode Begin(DrawBatch& batch, const Rect& pixelBounds);
    // Closes the layer opened last and draws its picture at `opacity`.
    static void End(DrawBatch& batch, float opacity);

    // Whether any two of the rectangles overlap: only then does a group look different drawn part
    // by part, so only then does it need a layer.
    static bool AnyOverlap(const std::vector<Rect>& rects);

    // Frees the pictures (before their renderer goes).
    static void Release();
    // Layers open now.
    static int depth();
};

}  // namespace engine
