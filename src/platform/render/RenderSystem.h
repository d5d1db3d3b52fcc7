#pragma once
// RenderSystem: the render pass of every frame (FramePhase::Render). It clears the screen to the
// first camera's background, lets each camera (in depth order) draw the visible renderers sorted
// by (sorting layer, order in layer, depth, creation), then draws the screen-space drawables
// (the interface canvas) over the world, and presents. Consecutive draws that share a texture
// go to the graphics card as one call.
//
// Other parts join the pass without being a Renderer through draw callbacks: in the world at a
// sorting layer and order, or on the screen at a sorting key.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/SortingLayers.h"

struct SDL_Renderer;

namespace engine {

class World;

class Camera;
class Renderer;

struct RenderStats {
    int drawCalls = 0;  // SDL_RenderGeometry calls
    int triangles = 0;
    int drawn = 0;      // renderers and drawables drawn, summed over cameras
    int culled = 0;     // renderers outside a camera's view, summed over cameras
};

class RenderSystem {
public:
    using DrawCallback = std::function<void(DrawContext&)>;
    using DrawableId = std::uint32_t;

    static RenderSystem& Get();
    // False once the system is gone at exit.
    static bool IsAlive();

    // The renderer to draw into; the back end attaches the one it made and detaches it before
    // destroying it (which releases every texture first). A software renderer made over a surface
    // names it as `drawnInto`, so that the engine draws into its pixels itself (a window's
    // software renderer is found through its window).
    void Attach(SDL_Renderer* renderer, SDL_Surface* drawnInto = nullptr);
    void Detach();
    SDL_Renderer* renderer() const { return _renderer; }

    // Drawn by every camera between the renderers of the same layer and order (after those made
    // earlier), without culling. A drawable whose owner is gone is dropped.
    DrawableId AddWorldDrawable(SortingLayer layer, int sortingOrder, DrawCallback draw, const Object* owner = nullptr);
    // Drawn after the world in increasing key (then in order of joining), in pixels.
    DrawableId AddScreenDrawable(int sortingKey, DrawCallback draw, const Object* owner = nullptr);
    void RemoveDrawable(DrawableId id);
    // Moves a drawable in the order: a world drawable to another layer and order, a screen
    // drawable to another key (`layer` is then ignored).
    void SetDrawableOrder(DrawableId id, SortingLayer layer, int order);
    std::size_t drawableCount() const;

    // Draws one frame and presents it; the frame's render phase calls this.
    void RenderFrame();
    // Writes the next frame as PNG to `path`, just before it is presented.
    void SaveNextFrame(std::string path) { _pendingCapture = std::move(path); }

    const RenderStats& stats() const { return _stats; }
    // Pixels of the screen drawn again by the last frame on the software renderer (all of them
    // when the frame was drawn whole; see ScreenFrame).
    std::int64_t redrawnPixels() const { return _batch.redrawnPixels(); }
    // Counts render passes, with or without a renderer attached.
    std::int64_t frameIndex() const { return _frameIndex; }

    // The enabled cameras in drawing order (depth, then the order they were switched on).
    const std::vector<Camera*>& cameras();
    std::size_t rendererCount() const { return _renderers.size(); }
    // The registered renderers in the order the pass draws them now.
    std::vector<Renderer*> SortedRenderers();

    // One counter for renderers and drawables: the last tie-break of the drawing order.
    static std::uint64_t TakeSequence() { return _nextSequence++; }

    // Called by renderers and cameras as they are switched on and off.
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    ~RenderSystem();

private:
    friend void InstallRendering(World& world);
    struct Drawable {
        DrawableId id;
        bool world;
        int layerId;
        int order;  // the sorting order (world) or key (screen)
        std::uint64_t sequence;
        DrawCallback draw;
        Handle owner;
        bool hasOwner;
        bool alive;
    };
    struct Entry {
        int rank;
        int order;
        float z;
        std::uint64_t sequence;
        Renderer* renderer;
        std::size_t drawable;  // index into _drawables when renderer is null
        bool hasBounds;
        Rect bounds;
    };

    RenderSystem();
    DrawableId AddDrawable(bool world, int layerId, int order, DrawCallback draw, const Object* owner);
    bool DrawableLive(const Drawable& d) const;
    static bool DrawsBefore(const Entry& a, const Entry& b);
    void BuildEntries();
    void DrawScreen();
    void Capture();
    void OnWorldReset();
    void CompactDrawables();

    SDL_Renderer* _renderer = nullptr;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    // A deque, so that a callback adding a drawable does not move the one being called.
    std::deque<Drawable> _drawables;
    std::vector<std::size_t> _screenOrder;
    bool _drawablesDirty = false;
    int _passDepth = 0;
    DrawableId _nextDrawableId = 1;
    static inline std::uint64_t _nextSequence = 1;
    std::vector<Entry> _entries;  // in drawing order as of the last frame
    bool _entriesDirty = true;
    DrawBatch _batch;
    SDL_Surface* _drawnInto = nullptr;
    RenderStats _stats;
    std::int64_t _frameIndex = 0;
    unsigned _screenVersion = 0;
    std::string _pendingCapture;
};

}  // namespace engine
