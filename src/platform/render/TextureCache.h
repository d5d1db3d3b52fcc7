#pragma once
// TextureCache: turns SVG art files into textures at the resolution the display needs, shares
// them by (path, pixel size) and lets them go when no handle is left. A file that is missing
// or broken is logged once and drawn as a magenta placeholder.
//
// Resolution: art drawn at `pixelsPerUnit` art units per world unit is rasterised so that one
// art unit covers as many pixels as the screen shows, for the zoom reference (an orthographic
// size; the main camera's by default). Scales step in half octaves so that small changes of
// window size share textures; a change of an octave or more re-rasterises the live ones.
//
// Memory: a texture holds card memory from its first draw while any handle holds it. Over the
// memory budget, the ones nothing has drawn for a while are let go, least recently drawn first,
// and made again (the same picture) when next drawn; the system's low-memory signal lets go of
// everything the last frame did not draw.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

struct SDL_Renderer;

namespace engine {

class TextureCache {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;
    static constexpr float DEFAULT_ZOOM_REFERENCE = 5.0f;
    static constexpr float MIN_RASTER_SCALE = 1.0f / 16.0f;
    static constexpr float MAX_RASTER_SCALE = 8.0f;
    // Art size of a placeholder for a file whose own size is unknown.
    static constexpr float PLACEHOLDER_ART_SIZE = 100.0f;
    // Textures longer than this are never made, whatever the renderer takes; a renderer that names
    // no limit of its own (the software one) gets this too.
    static constexpr int TEXTURE_SIZE_CAP = 8192;
    // Before a renderer is attached.
    static constexpr int DEFAULT_MAX_TEXTURE_SIZE = 4096;

    static TextureCache& Get();

    // The art file at `path` (relative paths start at the asset root), for sprites of
    // `pixelsPerUnit`. Never null: a failure gives the placeholder.
    TextureHandle Load(const std::string& path, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // As Load, but a new failure is written to `failure` instead of the log, for a caller that
    // logs it with more context (a scene document's file and field).
    TextureHandle Load(const std::string& path, float pixelsPerUnit, std::string& failure);
    // The same at a fixed scale (pixels per art unit) that does not follow the screen.
    TextureHandle LoadAtScale(const std::string& path, float rasterScale);
    // The art file at exactly `width` x `height` pixels, its drawing stretched to fill them (the
    // size a picture is shown at, so that it is copied texel for pixel), for art already loaded
    // once; null for other art, a file that failed, or a size beyond the largest texture.
    TextureHandle LoadAtPixelSize(const std::string& path, int width, int height);

    // Pixels per art unit the display needs for `pixelsPerUnit`, stepped in half octaves.
    float RasterScaleFor(float pixelsPerUnit) const;
    static float QuantizeScale(float scale);

    // Folder that relative art paths start from ("" = the assets folder of Resources).
    void SetAssetRoot(std::string root) { _assetRoot = std::move(root); }
    const std::string& assetRoot() const { return _assetRoot; }
    // The orthographic size art is drawn sharp for; 0 = the main camera's at load time.
    void SetZoomReference(float orthographicSize) { _zoomReference = orthographicSize; }
    float zoomReference() const { return _zoomReference; }

    std::size_t liveCount() const { return _live.size(); }
    std::size_t cachedCount() const;
    // The cached texture for `path` at any size, or null.
    TextureHandle Find(std::string_view path) const;

    // The renderer that textures are made for. Detach releases every card texture; they are
    // made again on first use after the next Attach.
    void Attach(SDL_Renderer* renderer);
    void Detach();
    SDL_Renderer* renderer() const { return _renderer; }
    // The longest side of a texture the attached renderer makes (capped, so that one picture never
    // takes more than a quarter of a gigabyte). Anything the engine makes larger is drawn at a
    // lower resolution or in pieces, with one log line.
    int maxTextureSize() const { return _maxTextureSize; }
    // The scale (at most 1) that brings a picture of width x height pixels within maxTextureSize().
    float FitScale(int width, int height) const;
    // Re-rasterises the live textures that follow the screen when its resolution moved by an
    // octave or more since they were drawn.
    void OnScreenResized();

    // Forgets what was learnt about files (their sizes, which failed, so they are logged again).
    void ForgetFiles();

    // Small devices share a few hundred megabytes between every app; the station's art at a
    // phone's 2340x1080 takes about two thirds of this.
    static constexpr std::size_t DEFAULT_MEMORY_BUDGET = std::size_t{256} << 20;
    // Game seconds a texture must have gone undrawn before the budget lets it go: a room swiped
    // past or a panel closed a moment ago is likely to be shown again.
    static constexpr float IDLE_SECONDS = 4.0f;
    // Bytes of card memory the realized textures may take before idle ones are let go; 0 = no
    // limit. Checked at the end of each render pass.
    void SetMemoryBudget(std::size_t bytes);
    std::size_t memoryBudget() const { return _memoryBudget; }
    // Pixels x 4 bytes of every texture that holds a card texture of its own (not the placeholder).
    std::size_t realizedBytes() const { return _realizedBytes; }
    // Called by the render system at the end of every pass.
    void EndFrame();
    // The system is short of memory: lets go of every texture the last pass did not draw, with one
    // log line.
    void ReleaseUndrawn();

    ~TextureCache();

private:
    friend class Texture;
    TextureCache() = default;

    TextureHandle LoadScaled(const std::string& path, float rasterScale, bool followsScreen);
    TextureHandle MakePlaceholder(const std::string& path, Vector2 artSize);
    std::string Resolve(const std::string& path) const;
    bool ReadFile(const std::string& path, std::string& out) const;
    bool Rasterise(Texture& texture, const std::string& text);
    SDL_Texture* Realize(Texture& texture);
    SDL_Texture* PlaceholderTexture();
    void Fail(const std::string& path, const std::string& reason);
    void Track(Texture* texture);
    void Untrack(Texture* texture);
    // Lowers `scale` so that the art fits the largest texture; true when it had to.
    bool ClampToMaximum(Vector2 artSize, float& scale) const;

    // Memory bookkeeping (TextureCacheMemory.cpp).
    struct FrameTime {
        std::int64_t frame;
        float time;
    };
    // Enough, a quarter of the idle time apart, to look back twice the idle time.
    static constexpr std::size_t FRAME_TIMES = 8;
    void CountRealized(Texture& texture);
    void CountReleased(Texture& texture);
    void NoteFrameTime(std::int64_t frame, float time);
    // The newest pass that ended IDLE_SECONDS or more ago, and never the current or the last one
    // (-1: none yet).
    std::int64_t IdleHorizon(std::int64_t current, float time) const;
    // Lets go of the textures last drawn in pass `horizon` or earlier, oldest first, until the
    // total is at most `target` bytes; the count let go.
    std::size_t ReleaseIdle(std::int64_t horizon, std::size_t target);

    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _placeholder = nullptr;
    int _maxTextureSize = DEFAULT_MAX_TEXTURE_SIZE;
    std::string _assetRoot;
    float _zoomReference = 0.0f;
    std::unordered_map<std::string, std::weak_ptr<Texture>> _byKey;
    std::vector<Texture*> _live;
    std::vector<std::string> _failedPaths;
    std::vector<std::string> _reducedPaths;  // logged once for being larger than a texture
    std::string* _failureSink = nullptr;
    std::unordered_map<std::string, Vector2> _artSizes;

    std::size_t _memoryBudget = DEFAULT_MEMORY_BUDGET;
    std::size_t _realizedBytes = 0;
    std::array<FrameTime, FRAME_TIMES> _frameTimes{};
    std::size_t _frameTimeCount = 0;
    std::size_t _newestFrameTime = 0;
    // What the last look over the budget saw: nothing new can be let go until one of them moves
    // (or the budget does).
    std::size_t _checkedBytes = SIZE_MAX;
    std::int64_t _checkedHorizon = -1;
    std::vector<Texture*> _releaseOrder;  // kept, so that looking costs no allocation
};

}  // namespace engine
