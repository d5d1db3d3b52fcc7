/*
 * Loading and drawing are separate here. A load reads the file only to learn its art size, picks a
 * pixel size and hands out a tracked texture with no picture yet; Realize makes the picture later,
 * once a renderer is attached, from the file or a kept surface, and turns the texture into the
 * placeholder if that fails. The cache holds weak references by key and raw pointers in a live
 * list, so the handles own the textures. Detach and OnScreenResized walk that list to drop
 * pictures, which are made again on the next use.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CardTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SvgSize.h"
#include "platform/scene/Resources.h"

namespace engine {

namespace detail {
// True from the first Get() until the static cache is destroyed, so code running at program exit
// can tell whether the cache may still be used.
bool g_textureCacheAlive = false;
}  // namespace detail

namespace {
constexpr int PLACEHOLDER_PIXELS = 8;
constexpr Uint8 PLACEHOLDER_RGB[3] = {255, 0, 255};

// Rounds a side up to whole pixels, at least 1: 33 units at 0.5 give 16.5 and so 17 pixels, while
// 100 units at 0.5 give exactly 50.
int PixelsFor(float artLength, float scale) {
    // A hair below the next whole pixel still rounds down, so exact scales give exact sizes.
    return std::max(1, static_cast<int>(std::ceil(artLength * scale - 1e-3f)));
}
}  // namespace

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    detail::g_textureCacheAlive = true;
    return cache;
}

TextureCache::~TextureCache() { detail::g_textureCacheAlive = false; }

float TextureCache::QuantizeScale(float scale) {
    // The negated comparison also catches NaN, which would pass a plain "scale <= 0" test.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return 1.0f;
    scale = std::clamp(scale, MIN_RASTER_SCALE, MAX_RASTER_SCALE);
    // Half octaves, rounded up so that art is never drawn blurrier than the screen needs.
    const float steps = std::ceil(2.0f * std::log2(scale) - 1e-4f);
    // Scale 1.08 is 0.22 half octaves above 1, rounds up to one step and gives about 1.41. Both
    // limits are whole powers of two (1/16 and 8), so rounding up after the clamp cannot leave the
    // range. The small subtraction keeps an exact 2.0 on its own step despite rounding noise in
    // the logarithm.
    return std::exp2(steps * 0.5f);
}

float TextureCache::RasterScaleFor(float pixelsPerUnit) const {
    if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    float zoom = _zoomReference;
    if (!(zoom > 0.0f)) {
        const Camera* camera = Camera::main();
        zoom = camera && camera->orthographicSize() > 0.0f ? camera->orthographicSize() : DEFAULT_ZOOM_REFERENCE;
    }
    // The orthographic size is half the visible height, so 2 * zoom world units fill the screen.
    // With 1080 pixels, zoom 5 and 100 art units per world unit this is 108 / 100 = 1.08, stepped
    // up to about 1.41. A screen height of 0 gives 0, which QuantizeScale turns into 1.
    const float screenPixelsPerUnit = static_cast<float>(Screen::height()) / (2.0f * zoom);
    return QuantizeScale(screenPixelsPerUnit / pixelsPerUnit);
}

TextureHandle TextureCache::Load(const std::string& path, float pixelsPerUnit) {
    return LoadScaled(path, RasterScaleFor(pixelsPerUnit), true);
}

// `failure` is written only when Fail records the path for the first time; for a path that failed
// before it stays as the caller left it. The sink is cleared before returning because it points at
// the caller's string, so a drawing that fails later, in Realize, goes to the log.
TextureHandle TextureCache::Load(const std::string& path, float pixelsPerUnit, std::string& failure) {
    _failureSink = &failure;
    TextureHandle texture = LoadScaled(path, RasterScaleFor(pixelsPerUnit), true);
    _failureSink = nullptr;
    return texture;
}

TextureHandle TextureCache::LoadAtScale(const std::string& path, float rasterScale) {
    if (!(rasterScale > 0.0f) || !std::isfinite(rasterScale)) {
        Log::Warning("[TextureCache] Art file {0}: raster scale {1} is not a positive number; using 1", path,
                     rasterScale);
        rasterScale = 1.0f;
    }
    // Clamped but not stepped to half octaves: the caller gets the scale asked for within the
    // limits, unless the largest texture forces a lower one.
    return LoadScaled(path, std::clamp(rasterScale, MIN_RASTER_SCALE, MAX_RASTER_SCALE), false);
}

TextureHandle TextureCache::LoadAtPixelSize(const std::string& path, int width, int height) {
    const auto known = _artSizes.find(path);
    // The art size comes from an earlier LoadScaled of the same path; the file is not read here,
    // so a path unknown to _artSizes gives null.
    if (known == _artSizes.end() || width < 1 || height < 1 || width > _maxTextureSize || height > _maxTextureSize ||
        std::find(_failedPaths.begin(), _failedPaths.end(), path) != _failedPaths.end()) {
        return nullptr;
    }
    // The key has the same form as in LoadScaled, so a live texture of the same path and pixel
    // size is shared whichever call made it.
    const std::string key = path + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        if (TextureHandle existing = it->second.lock()) return existing;
    }
    const Vector2 artSize = known->second;
    TextureHandle texture(new Texture());
    texture->_path = path;
    texture->_key = key;
    texture->_artSize = artSize;
    // Taken from the width alone; the height may be stretched by another factor. Texture
    // coordinates are unaffected, since they depend on the art size only.
    texture->_rasterScale = static_cast<float>(width) / artSize.x;
    texture->_pixelWidth = width;
    texture->_pixelHeight = height;
    texture->_uvPerArt = {1.0f / artSize.x, 1.0f / artSize.y};
    texture->_stretchedToPixels = true;
    Track(texture.get());
    _byKey[key] = texture;
    return texture;
}

std::size_t TextureCache::cachedCount() const {
    std::size_t n = 0;
    // An entry can outlast its texture, so expired ones are skipped rather than counted.
    for (const auto& [key, texture] : _byKey) n += texture.expired() ? 0 : 1;
    return n;
}

TextureHandle TextureCache::Find(std::string_view path) const {
    // Keys include the pixel size, so the path has to be compared texture by texture. With several
    // sizes alive, which one comes back depends on the map's order, and it may be a placeholder.
    for (const auto& [key, weak] : _byKey) {
        if (TextureHandle t = weak.lock(); t && t->_path == path) return t;
    }
    return nullptr;
}

// Live textures and their keys stay as they are, placeholders included. Until a path is loaded
// again, LoadAtPixelSize returns null for it.
void TextureCache::ForgetFiles() {
    _failedPaths.clear();
    _reducedPaths.clear();
    _artSizes.clear();
}

std::string TextureCache::Resolve(const std::string& path) const {
    // A leading slash or a colon (a drive letter or a scheme) marks a path that is already
    // complete. Cache keys use the path as given, not the resolved one.
    if (path.empty() || path.front() == '/' || path.find(':') != std::string::npos) return path;
    const std::string& root = _assetRoot.empty() ? Resources::assetsRoot() : _assetRoot;
    if (root.empty()) return path;
    if (root.back() == '/') return root + path;
    return root + "/" + path;
}

bool TextureCache::ReadFile(const std::string& path, std::string& out) const {
    // Through SDL, so that the files packed inside a phone's app are found too.
    SDL_RWops* rw = SDL_RWFromFile(Resolve(path).c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    bool ok = size >= 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        // A short read counts as failure, so callers do not parse a truncated document. An empty
        // file reads successfully as empty text.
        ok = size == 0 || SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
    }
    SDL_RWclose(rw);
    return ok;
}

void TextureCache::Fail(const std::string& path, const std::string& reason) {
    // The list does more than silence repeated messages: LoadScaled and LoadAtPixelSize consult it
    // to avoid trying a broken file again at another size. The path is therefore recorded even
    // when the reason goes to the sink.
    if (std::find(_failedPaths.begin(), _failedPaths.end(), path) != _failedPaths.end()) return;
    _failedPaths.push_back(path);
    if (_failureSink) {
        *_failureSink = reason;
        return;
    }
    Log::Error("[TextureCache] Cannot load art file {0}: {1}; drawing a placeholder", path, reason);
}

bool TextureCache::ClampToMaximum(Vector2 artSize, float& scale) const {
    const float largest = std::max(artSize.x, artSize.y);
    if (!(largest * scale > static_cast<float>(_maxTextureSize))) return false;
    // Both sides share the one scale, so proportions hold: art 10000 units long with a 4096 limit
    // gets 0.4096. When the art already fits, `scale` is left untouched.
    scale = static_cast<float>(_maxTextureSize) / largest;
    // PixelsFor rounds up: stay a hair below so that the rounded side is the maximum at most.
    while (PixelsFor(largest, scale) > _maxTextureSize) scale *= 0.9999f;
    return true;
}

float TextureCache::FitScale(int width, int height) const {
    const int largest = std::max(width, height);
    if (largest <= _maxTextureSize) return 1.0f;
    return static_cast<float>(_maxTextureSize) / static_cast<float>(largest);
}

TextureHandle TextureCache::MakePlaceholder(const std::string& path, Vector2 artSize) {
    // One placeholder per path, without a pixel size in the key. While it lives, later calls get
    // it back with the art size it was first given.
    const std::string key = path + "@placeholder";
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        if (TextureHandle existing = it->second.lock()) return existing;
    }
    TextureHandle texture(new Texture());
    texture->_path = path;
    texture->_key = key;
    texture->_artSize = artSize;
    texture->_pixelWidth = texture->_pixelHeight = PLACEHOLDER_PIXELS;
    texture->_placeholder = true;
    texture->_opaque = true;
    texture->_uvPerArt = {1.0f / artSize.x, 1.0f / artSize.y};
    Track(texture.get());
    _byKey[key] = texture;
    return texture;
}

TextureHandle TextureCache::LoadScaled(const std::string& path, float scale, bool followsScreen) {
    if (path.empty()) {
        Fail(path, "no path was given");
        return MakePlaceholder(path, {PLACEHOLDER_ART_SIZE, PLACEHOLDER_ART_SIZE});
    }
    std::string text;
    bool haveText = false;
    auto known = _artSizes.find(path);
    // The file is read only while its size is unknown; afterwards any scale of the same art is set
    // up without touching the disk.
    if (known == _artSizes.end()) {
        if (!ReadFile(path, text)) {
            Fail(path, "the file cannot be read");
            return MakePlaceholder(path, {PLACEHOLDER_ART_SIZE, PLACEHOLDER_ART_SIZE});
        }
        const std::optional<Vector2> size = ReadSvgSize(text);
        if (!size) {
            Fail(path, "it is not an SVG document with a width and height");
            return MakePlaceholder(path, {PLACEHOLDER_ART_SIZE, PLACEHOLDER_ART_SIZE});
        }
        haveText = true;
        known = _artSizes.emplace(path, *size).first;
    }
    const Vector2 artSize = known->second;
    const float wanted = scale;
    if (ClampToMaximum(artSize, scale) &&
        std::find(_reducedPaths.begin(), _reducedPaths.end(), path) == _reducedPaths.end()) {
        _reducedPaths.push_back(path);
        Log::Warning("[TextureCache] Art file {0} would be {1}x{2} pixels, more than the largest texture ({3}); "
                     "drawing it at {4}x{5}",
                     path, PixelsFor(artSize.x, wanted), PixelsFor(artSize.y, wanted), _maxTextureSize,
                     PixelsFor(artSize.x, scale), PixelsFor(artSize.y, scale));
    }
    const int pw = PixelsFor(artSize.x, scale);
    const int ph = PixelsFor(artSize.y, scale);
    // Keyed by the final pixel size rather than the scale, so different scales that round to the
    // same pixels share one texture.
    const std::string key = path + "@" + std::to_string(pw) + "x" + std::to_string(ph);
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        if (TextureHandle existing = it->second.lock()) return existing;
    }
    // Reached when the size could be read but the drawing failed earlier. The placeholder then
    // takes the real art size, so the sprite keeps its place in the world.
    if (std::find(_failedPaths.begin(), _failedPaths.end(), path) != _failedPaths.end()) {
        return MakePlaceholder(path, artSize);
    }

    TextureHandle texture(new Texture());
    texture->_path = path;
    texture->_key = key;
    texture->_artSize = artSize;
    texture->_rasterScale = scale;
    texture->_pixelWidth = pw;
    texture->_pixelHeight = ph;
    texture->_uvPerArt = {1.0f / artSize.x, 1.0f / artSize.y};
    if (followsScreen && Screen::height() > 0) {
        // Lets OnScreenResized work out the new scale from the height alone. Textures at a fixed
        // scale keep 0 here and are passed over.
        texture->_scalePerScreenPixel = scale / static_cast<float>(Screen::height());
    }
    Track(texture.get());
    _byKey[key] = texture;
    // Rasterised when first drawn (Texture::Get), not now: art that a scene holds but does not
    // show yet (a hidden panel, a screen still to come) costs neither time nor memory until then.
    (void)haveText;
    return texture;
}

bool TextureCache::Rasterise(Texture& texture, const std::string& text) {
    // The rasteriser keeps the art's proportions; a picture of an exact size has its own.
    std::optional<std::string> sized;
    // If the text cannot be given the exact size, the original document is drawn instead.
    if (texture._stretchedToPixels) sized = SvgSizedTo(text, texture._pixelWidth, texture._pixelHeight);
    const std::string& drawn = sized ? *sized : text;
    // This reads `drawn` in place without copying it, so the text must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(drawn.data(), static_cast<int>(drawn.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, texture._pixelWidth, texture._pixelHeight) : nullptr;
    if (rw) SDL_RWclose(rw);
    // In the renderer's own pixel order, so that drawing copies pixels instead of converting
    // each one (the software renderer's generic path is several times slower).
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = native;
        }
    }
    if (!surface) {
        Fail(texture._path, std::string("its drawing cannot be read (") + SDL_GetError() + ")");
        return false;
    }
    SDL_Texture* sdl = MakeCardTexture(_renderer, surface);
    texture._opaque = Texture::IsOpaque(surface);
    // The rasteriser keeps proportions, so the surface may differ from the size asked for; the
    // real size is recorded.
    texture._pixelWidth = surface->w;
    texture._pixelHeight = surface->h;
    SDL_FreeSurface(surface);
    if (!sdl) {
        Fail(texture._path, std::string("no texture could be made (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    texture._sdl = sdl;
    texture._ownsSdl = true;
    return true;
}

SDL_Texture* TextureCache::PlaceholderTexture() {
    // One card texture serves all placeholders. It is made on first need, belongs to the cache and
    // is destroyed in Detach.
    if (_placeholder || !_renderer) return _placeholder;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_PIXELS, PLACEHOLDER_PIXELS, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, PLACEHOLDER_RGB[0], PLACEHOLDER_RGB[1], PLACEHOLDER_RGB[2], 255));
    _placeholder = MakeCardTexture(_renderer, surface);
    SDL_FreeSurface(surface);
    return _placeholder;
}

SDL_Texture* TextureCache::Realize(Texture& texture) {
    // Having no renderer is not a failure: nothing is marked, and a later use tries again.
    if (!_renderer) return nullptr;
    if (!texture._placeholder) {
        if (texture._surface) {
            texture._sdl = MakeCardTexture(_renderer, texture._surface);
            if (texture._sdl) {
                SDL_SetTextureBlendMode(texture._sdl, SDL_BLENDMODE_BLEND);
                texture._ownsSdl = true;
                return texture._sdl;
            }
            Fail(texture._path, std::string("no texture could be made (") + SDL_GetError() + ")");
        } else {
            std::string text;
            if (!ReadFile(texture._path, text)) Fail(texture._path, "the file cannot be read");
            else if (Rasterise(texture, text)) return texture._sdl;
        }
        // From now on this texture is the placeholder, for every handle that shares it.
        texture._placeholder = true;
        texture._opaque = true;
    }
    texture._sdl = PlaceholderTexture();
    // Not owned, because other placeholders draw with the same card texture.
    texture._ownsSdl = false;
    return texture._sdl;
}

void TextureCache::Track(Texture* texture) {
    texture->_liveIndex = _live.size();
    _live.push_back(texture);
}

void TextureCache::Untrack(Texture* texture) {
    const std::size_t i = texture->_liveIndex;
    // The index alone proves nothing, since a texture that was never tracked holds the default 0;
    // the pointer must match too.
    if (i >= _live.size() || _live[i] != texture) return;
    // The last entry fills the gap, so removal takes constant time but does not keep the list's
    // order. Removing index 1 of 4 moves entry 3 to index 1.
    _live[i] = _live.back();
    _live[i]->_liveIndex = i;
    _live.pop_back();
}

void TextureCache::Attach(SDL_Renderer* renderer) {
    if (renderer == _renderer) return;
    // Card textures belong to the renderer that made them, so the old ones must go before the new
    // renderer takes its place.
    if (_renderer) Detach();
    _renderer = renderer;
    if (!renderer) return;
    SDL_RendererInfo info{};
    // Set first, so that it stands when the query fails or the renderer reports 0 as its limit.
    _maxTextureSize = TEXTURE_SIZE_CAP;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        _maxTextureSize = std::min({info.max_texture_width, info.max_texture_height, TEXTURE_SIZE_CAP});
    }
}

void TextureCache::Detach() {
    // The textures stay in the live list and their handles stay valid; only the pictures go.
    for (Texture* texture : _live) texture->Release();
    if (_placeholder) DestroyCardTexture(_placeholder);
    _placeholder = nullptr;
    _renderer = nullptr;
}

void TextureCache::OnScreenResized() {
    const float height = static_cast<float>(Screen::height());
    for (Texture* texture : _live) {
        if (!(texture->_scalePerScreenPixel > 0.0f) || texture->_placeholder || texture->_surface) continue;
        float wanted = QuantizeScale(texture->_scalePerScreenPixel * height);
        ClampToMaximum(texture->_artSize, wanted);
        const float ratio = wanted / texture->_rasterScale;
        // Art drawn at 1.41 for a height of 1080 wants 2.0 at 1200, a ratio of 1.41, and is kept;
        // at 1600 it wants 2.83, a ratio of 2, and is redrawn. The margins make an exact octave
        // count as a change despite rounding.
        if (ratio < 2.0f - 1e-3f && ratio > 0.5f + 1e-3f) continue;
        // Drawn again at the new size on its next use; every handle sees the new picture.
        texture->Release();
        texture->_rasterScale = wanted;
        texture->_pixelWidth = PixelsFor(texture->_artSize.x, wanted);
        texture->_pixelHeight = PixelsFor(texture->_artSize.y, wanted);
        // The entry moves to a key with the new pixel size, so a later load at that size finds
        // this texture. The weak reference is copied before the erase destroys it.
        if (auto it = _byKey.find(texture->_key); it != _byKey.end()) {
            std::weak_ptr<Texture> weak = it->second;
            _byKey.erase(it);
            texture->_key = texture->_path + "@" + std::to_string(texture->_pixelWidth) + "x" +
                            std::to_string(texture->_pixelHeight);
            _byKey[texture->_key] = weak;
        }
    }
}

}  // namespace engine
