#pragma once
// DrawBatch: gathers triangles in pixel coordinates and sends every run that shares one texture
// (and one way of blending) to be drawn in a single call. Triangles marked opaque (opaque art at
// full opacity) are copied without blending. On the GPU a run is one SDL_RenderGeometry call. On
// the software renderer a run drawn into the screen's own pixels goes to ScreenFrame, which draws
// it with SoftwareRaster (much faster than SDL's software paths) where the frame changed; what SDL
// still draws there (into offscreen layers) goes through SoftwareTriangles first, so no triangle
// is too large for it. While an offscreen layer is open (OpacityLayer), what is
// drawn is moved and scaled from screen pixels into the layer's picture. DrawContext is what a
// renderer draws with.

#include <SDL_render.h>

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/ScreenFrame.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/SoftwareTriangles.h"

namespace engine {

class Camera;

inline SDL_Color ToSDLColor(const Color& c) {
    const auto channel = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

class DrawBatch {
public:
    // `drawnInto`: the surface a software renderer without a window draws into (else null).
    void Begin(SDL_Renderer* renderer, SDL_Surface* drawnInto = nullptr);
    // Whether runs drawn into the screen on the software renderer use the engine's own raster
    // (the default) or SDL's; for comparing the two.
    static void UseOwnRaster(bool use);
    static bool usesOwnRaster();
    // A quadrilateral given around its edge (0-1-2-3); drawn as triangles 0-1-2 and 0-2-3.
    void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], bool opaque = false) {
        if (texture != _texture || opaque != _opaque || _vertices.size() + 4 > MAX_VERTICES) Switch(texture, opaque);
        const int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), corners, corners + 4);
        const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        _indices.insert(_indices.end(), quad, quad + 6);
    }
    // Draws one quad at once with its own way of blending (an offscreen layer's picture).
    void DrawQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], SDL_BlendMode blend);
    // Triangles by index into `vertices` (indices start at 0 for the first of them).
    void AddTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool opaque = false);
    // Fills the whole target with `color` (as SDL_RenderClear). Into the screen on the software
    // renderer the fill is left out where the first picture drawn is opaque and covers it (a sky).
    void Clear(SDL_Color color);
    // Sends what is gathered; called at the end and whenever the texture changes.
    void Flush();
    // Ends the frame: what ScreenFrame recorded is drawn.
    void EndFrame();
    // On the software renderer, what is drawn until the matching Pop goes into these pixels (an
    // offscreen layer in memory) instead of the screen, at once. They must outlive the Pop.
    void PushRasterTarget(const RasterPixels& pixels);
    void PopRasterTarget();
    // The screen's pixels are not the last frame's (a new surface, a resize).
    void InvalidateScreen() { _screen.Invalidate(); }
    // Pixels drawn again by the last frame on the software renderer's screen.
    std::int64_t redrawnPixels() const { return _screen.redrawnPixels(); }
    // Limits drawing to a rectangle of pixels (null: the whole target); flushes first.
    void SetClipRect(const SDL_Rect* rect);

    SDL_Renderer* renderer() const { return _renderer; }
    bool isSoftware() const { return _software; }
    int drawCalls() const { return _drawCalls; }
    int triangles() const { return _triangles; }

    // Screen pixels to the pixels of the current target (an offscreen layer's picture): p * scale
    // - origin * scale. Flushes first. The identity while no layer is open.
    void SetTargetMapping(Vector2 origin, float scale);
    Vector2 targetOrigin() const { return _origin; }
    float targetScale() const { return _scale; }

private:
    // Bounds one call's size, so a huge frame does not grow the buffers without end.
    static constexpr std::size_t MAX_VERTICES = 1u << 16;
    void Switch(SDL_Texture* texture, bool opaque) {
        Flush();
        _texture = texture;
        _opaque = opaque;
    }

    void Send(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // Draws the gathered run with SoftwareRaster when it goes into the screen's pixels; false when
    // SDL must draw it.
    bool DrawOwn();
    // Starts the screen's frame when it is not started yet; false when the screen's pixels cannot
    // be reached (then SDL draws).
    bool BeginScreen();
    bool ScreenPixels(RasterPixels& pixels, SDL_Surface*& surface) const;

    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    Vector2 _origin{};
    float _scale = 1.0f;
    SoftwareTriangles _guard;
    ScreenFrame _screen;
    std::vector<RasterPixels> _rasterTargets;
    SoftwareRaster _layerRaster;
    SDL_Surface* _drawnInto = nullptr;
    SDL_Texture* _texture = nullptr;
    bool _opaque = false;
    bool _customBlend = false;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
    int _triangles = 0;
    bool _failureLogged = false;
};

// What a renderer draws with: the batch, the mapping from world units to pixels, and the part of
// the world in view (for a screen-space drawable: identity and the screen's pixel rectangle).
struct DrawContext {
    DrawBatch& batch;
    Matrix2D worldToPixels;
    Rect view;
    const Camera* camera = nullptr;

    SDL_FPoint ToPixels(Vector2 world) const {
        const Vector2 p = worldToPixels.Apply(world);
        return {p.x, p.y};
    }
};

}  // namespace engine
