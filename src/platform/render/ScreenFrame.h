#pragma once
// ScreenFrame: a frame drawn into the screen's own pixels by SoftwareRaster, redrawn only where it
// changed. The frame's runs (one texture, one way of blending, one clip) are recorded as they come,
// compared at the end with the last frame's in order, and only the rectangles that hold a run that
// appeared, went, moved or changed are cleared and drawn again, every run that reaches into them
// clipped to them. The raster samples a picture the same way whatever its clip, so the result is
// the very frame a whole redraw gives. A run of a texture whose pixels may change under the same
// handle (one the engine did not make from art) always counts as changed.
//
// The record is drawn at once, in full, when the screen stops being the raster's alone: something
// else draws into it, a second clear, or a texture that a recorded run uses goes away or changes.

#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/render/SoftwareRaster.h"

namespace engine {

class ScreenFrame {
public:
    // Starts a frame into `target` (the pixels of `surface`).
    void Begin(const RasterPixels& target, SDL_Surface* surface);
    bool begun() const { return _begun; }
    // Fills the screen with `color` before the runs. A second clear in one frame draws what is
    // recorded first.
    void Clear(SDL_Color color);
    // A run: its triangles are copied. `serial` names the texture's pixels (0: they may change).
    void Add(SDL_Texture* texture, std::uint64_t serial, bool opaque, RasterClip clip, const SDL_Vertex* vertices,
             int vertexCount, const int* indices, int indexCount);
    // Draws what is recorded in full and the rest of the frame at once; the next frame is drawn
    // whole. For anything that draws into the screen besides the raster.
    void DrawNow();
    // A texture is going away or its pixels change: what is recorded with it is drawn first.
    void Forget(SDL_Texture* texture);
    // The same for the frame being recorded now, wherever it is (called by whoever destroys or
    // rewrites a texture).
    static void TextureChanging(SDL_Texture* texture);
    ~ScreenFrame();
    // Draws the frame: the parts that changed since the last frame, or all of it.
    void End();
    // The last frame's pixels cannot be trusted (another surface, a resize, a lost frame).
    void Invalidate() { _lastValid = false; }

    // Pixels cleared and drawn again by the last End (the whole screen when it was drawn whole).
    std::int64_t redrawnPixels() const { return _redrawnPixels; }
    // Checks every redraw of parts against a whole frame drawn aside (slow; for tests): a
    // difference is logged as an error once and counted.
    static void SetChecking(bool check);
    static int mismatches();

    // The serial that names the pixels of a texture the engine made (0 for any other).
    static std::uint64_t SerialOf(SDL_Texture* texture);
    static void NameTexture(SDL_Texture* texture);

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        bool opaque = false;
        RasterClip clip;
        RasterClip bounds;  // conservative: every pixel the run can touch
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::uint64_t hash = 0;
    };
    struct Record {
        std::vector<Run> runs;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool cleared = false;
        SDL_Color clearColor{};
        void Empty() {
            runs.clear();
            vertices.clear();
            indices.clear();
            cleared = false;
        }
    };

    static bool Same(const Run& a, const Run& b);
    void Damage(const RasterClip& r);
    void MergeDamage();
    // Draws `record`'s clear and runs, each clipped to `within`, into `target`.
    void Replay(const Record& record, const RasterClip& within, const RasterPixels& target);
    void DrawWhole(const RasterPixels& target);
    // Draws what is recorded, whole, into the screen and empties the record.
    void DrawRecord();
    void Check();

    RasterPixels _target;
    SDL_Surface* _surface = nullptr;
    bool _begun = false;
    bool _immediate = false;  // drawing as runs come, for the rest of this frame
    Record _frame, _last;
    bool _lastValid = false;
    RasterPixels _lastTarget;
    SDL_Surface* _lastSurface = nullptr;
    std::vector<RasterClip> _damage;
    SoftwareRaster _raster;
    std::int64_t _redrawnPixels = 0;
    std::vector<std::uint32_t> _checkPixels;
};

}  // namespace engine
