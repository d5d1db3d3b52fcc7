#pragma once
// Renderer: the base of everything drawn in the world (sprites, meshes, particles, trails, and
// the skeletal figures). It joins the render pass while it is enabled on an active object; the
// pass sorts by sorting layer, order in layer, depth (larger z is farther and drawn first) and
// creation, culls by world bounds and asks each visible one to Draw.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"

namespace engine {

struct DrawContext;

class Renderer : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    const std::string& sortingLayerName() const { return sortingLayer.name(); }
    // An unknown name logs a warning naming this object and draws in "Default".
    void SetSortingLayer(std::string_view name);

    // Creation order; the last tie-break, so equal keys keep one order from frame to frame.
    std::uint64_t creationIndex() const { return _creationIndex; }

    // The world-space rectangle that holds what this draws; false when there is nothing to draw.
    virtual bool GetWorldBounds(Rect& bounds) const = 0;
    virtual void Draw(DrawContext& context) = 0;

    // Whether the last frame drew it (it was enabled, active and in view of a camera).
    bool isVisible() const;
    // The render system's frame that last drew it (-1: never).
    std::int64_t visibleFrame() const { return _visibleFrame; }
    // Lets go of a picture of its own drawn for a closer zoom (see SharpArt); called when it has
    // not been drawn for a while or is switched off.
    virtual void ReleaseSharpArt() {}

    // The fields scene documents set on every renderer: "sortingLayer" (a name), "sortingOrder".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
    }

protected:
    Renderer();
    ~Renderer() override;
    // Subclasses that need these hooks call the base first.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    std::uint64_t _creationIndex = 0;
    std::size_t _registryIndex = SIZE_MAX;
    std::int64_t _visibleFrame = -1;
};

}  // namespace engine
