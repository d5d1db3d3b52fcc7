/*
 * Collects triangles into one run until the texture, the opacity, the target, the clip or the
 * mapping changes, then Flush sends the run on. Flush picks the blending, maps the vertices into
 * an open layer and chooses the path: DrawOwn for the engine's raster on the software renderer,
 * otherwise Send for SDL. Runs for the screen may only be recorded in ScreenFrame, so recorded
 * work has to be drawn before SDL touches the same pixels. A frame goes from Begin through the
 * adding calls to EndFrame, which draws what was recorded.
 */
#include "platform/render/DrawBatch.h"

#include <cmath>

#include "platform/base/Log.h"

namespace engine {

namespace {
bool g_ownRaster = true;

// ARGB words, whatever the byte order of the machine: the layouts SoftwareRaster writes.
bool HoldsArgbWords(const SDL_PixelFormat* format) {
    // The alpha mask is not compared, so a surface with an unused top byte is accepted as well as
    // one with alpha.
    return format && format->BytesPerPixel == 4 && format->Rmask == 0x00ff0000u && format->Gmask == 0x0000ff00u &&
           format->Bmask == 0x000000ffu;
}
}  // namespace

void DrawBatch::UseOwnRaster(bool use) { g_ownRaster = use; }
bool DrawBatch::usesOwnRaster() { return g_ownRaster; }

void DrawBatch::Begin(SDL_Renderer* renderer, SDL_Surface* drawnInto) {
    // Another renderer or surface does not hold the last frame's pixels, so nothing on it may be
    // taken as already drawn.
    if (renderer != _renderer || drawnInto != _drawnInto) _screen.Invalidate();
    _rasterTargets.clear();
    // Closes a frame that was begun but never reached EndFrame, so the next one starts from an
    // unbegun state.
    if (_screen.begun()) _screen.End();
    _renderer = renderer;
    _drawnInto = drawnInto;
    SDL_RendererInfo info{};
    _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _origin = {};
    _scale = 1.0f;
    _texture = nullptr;
    _opaque = false;
    _vertices.clear();
    _indices.clear();
    _drawCalls = 0;
    _triangles = 0;
}

void DrawBatch::AddTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount, bool opaque) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The limit is checked before adding, so a single call with more than MAX_VERTICES vertices
    // still goes in whole, in a run of its own.
    if (texture != _texture || opaque != _opaque ||
        _vertices.size() + static_cast<std::size_t>(vertexCount) > MAX_VERTICES) {
        Switch(texture, opaque);
    }
    // Taken after a possible Switch, which empties the buffers. Indices are shifted by it: with 8
    // vertices already waiting, the caller's index 2 becomes 10.
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    _indices.reserve(_indices.size() + static_cast<std::size_t>(indexCount));
    // A triangle with an index outside the vertices is skipped; a trailing partial one too.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        _indices.push_back(base + a);
        _indices.push_back(base + b);
        _indices.push_back(base + c);
    }
}

void DrawBatch::Clear(SDL_Color color) {
    Flush();
    if (!_renderer) return;
    // The fill can be recorded only when it is meant for the screen, so a set SDL render target
    // rules this out.
    if (_software && g_ownRaster && !SDL_GetRenderTarget(_renderer) && BeginScreen()) {
        _screen.Clear(color);
        return;
    }
    // SDL fills the pixels itself here, so earlier recorded drawing has to land first or it would
    // later appear on top of the fill.
    if (_screen.begun() && !SDL_GetRenderTarget(_renderer)) _screen.DrawNow();
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

bool DrawBatch::BeginScreen() {
    // The frame starts with the first drawing that needs it, and later calls in the same frame
    // find it begun.
    if (_screen.begun()) return true;
    RasterPixels target;
    SDL_Surface* surface = nullptr;
    if (!ScreenPixels(target, surface)) return false;
    _screen.Begin(target, surface);
    return true;
}

void DrawBatch::PushRasterTarget(const RasterPixels& pixels) {
    // What is gathered so far belongs to the previous target, so it must be sent before the new
    // one is on the stack.
    Flush();
    _rasterTargets.push_back(pixels);
}

void DrawBatch::PopRasterTarget() {
    // Sends the layer's last triangles while its pixels are still the top target. A Pop with no
    // layer open is otherwise ignored.
    Flush();
    if (!_rasterTargets.empty()) _rasterTargets.pop_back();
}

void DrawBatch::EndFrame() {
    Flush();
    if (!_screen.begun()) return;
    // SDL may still hold queued commands; they are carried out before ScreenFrame finishes the
    // frame in the same pixels.
    if (_renderer) SDL_RenderFlush(_renderer);
    _screen.End();
}

void DrawBatch::Flush() {
    if (!_indices.empty() && _renderer) {
        // A custom blend from DrawQuad wins over the run's opacity.
        const SDL_BlendMode blend = _customBlend ? _blend : _opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state for plain coloured triangles.
        if (_texture) SDL_SetTextureBlendMode(_texture, blend);
        else SDL_SetRenderDrawBlendMode(_renderer, blend);
        if (_scale != 1.0f || _origin.x != 0.0f || _origin.y != 0.0f) {
            // Changes the vertices in place, which works because they are dropped at the end of
            // this call. With origin (100, 50) and scale 0.5, screen point (300, 250) becomes
            // (100, 100).
            for (SDL_Vertex& v : _vertices) {
                v.position.x = (v.position.x - _origin.x) * _scale;
                v.position.y = (v.position.y - _origin.y) * _scale;
            }
        }
        if (_software && DrawOwn()) {
            // drawn
        } else if (_software && !_rasterTargets.empty()) {
            // A layer in memory takes only what the raster draws; SDL would draw it elsewhere.
            if (!_failureLogged) {
                _failureLogged = true;
                Log::Error("[DrawBatch] {0} triangles of a fading group cannot be drawn into its picture",
                           _indices.size() / 3);
            }
        } else if (_software) {
            // SDL draws into the screen itself: what is recorded for it comes first.
            if (_screen.begun() && !SDL_GetRenderTarget(_renderer)) _screen.DrawNow();
            // The guard needs the sizes of the texture and of the surface drawn to; without a
            // texture its size stays 0. When Prepare returns false the gathered run is sent as it
            // is.
            int tw = 0, th = 0, w = 0, h = 0;
            if (_texture) SDL_QueryTexture(_texture, nullptr, nullptr, &tw, &th);
            if (SDL_Texture* target = SDL_GetRenderTarget(_renderer)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
            else SDL_GetRendererOutputSize(_renderer, &w, &h);
            if (_guard.Prepare(_vertices, _indices, tw, th, w, h)) Send(_guard.vertices(), _guard.indices());
            else Send(_vertices, _indices);
        } else {
            Send(_vertices, _indices);
        }
    }
    // Dropped even when drawing failed or there is no renderer, so a failed run is not tried
    // again. _texture and _opaque stay, and matching triangles can start the next run without a
    // Switch.
    _vertices.clear();
    _indices.clear();
}

void DrawBatch::Send(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (indices.empty()) return;
    // Only calls that SDL accepts are counted.
    if (SDL_RenderGeometry(_renderer, _texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) == 0) {
        ++_drawCalls;
        _triangles += static_cast<int>(indices.size() / 3);
    } else if (!_failureLogged) {
        // Once per run: the same fault would otherwise repeat every frame.
        _failureLogged = true;
        Log::Error("[DrawBatch] Drawing {0} triangles failed: {1}", indices.size() / 3, SDL_GetError());
    }
}

bool DrawBatch::ScreenPixels(RasterPixels& pixels, SDL_Surface*& surface) const {
    surface = _drawnInto;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    // RasterPixels counts its pitch in 32-bit words, so the byte pitch must divide by 4: 3200
    // bytes become 800 words.
    if (!surface || !HoldsArgbWords(surface->format) || surface->pitch % 4 != 0) return false;
    pixels = {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    return true;
}

// Returns true when the run is dealt with and false when Flush must find another way. The tests
// that can refuse a run come before anything is drawn or recorded, so a refused run is never drawn
// twice.
bool DrawBatch::DrawOwn() {
    // A layer's picture is put back with plain blending on the software renderer.
    if (!g_ownRaster || (_customBlend && _blend != SDL_BLENDMODE_BLEND) || SDL_GetRenderTarget(_renderer)) {
        return false;
    }
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    // The raster gets plain pixel coordinates, so a renderer scale or a shifted viewport, which
    // SDL would apply itself, leaves the run to SDL.
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return false;
    if (_texture) {
        Uint32 format = 0;
        int access = 0;
        // SDL can lock only streaming textures, and the raster reads its source as 32-bit ARGB
        // words.
        if (SDL_QueryTexture(_texture, &format, &access, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
            access != SDL_TEXTUREACCESS_STREAMING) {
            return false;
        }
    }
    // Without a clip rectangle the limits are simply far beyond any surface. An SDL rectangle
    // becomes two corners: x 10, y 20, w 30, h 40 gives 10, 20, 40, 60.
    RasterClip clip{0, 0, 1 << 30, 1 << 30};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect rect{};
        SDL_RenderGetClipRect(_renderer, &rect);
        clip = {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
    }
    const int indexCount = static_cast<int>(_indices.size());
    if (!_rasterTargets.empty()) {
        RasterPixels source;
        if (_texture) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_QueryTexture(_texture, nullptr, nullptr, &source.width, &source.height) != 0 ||
                SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0) {
                return true;  // nothing can be drawn from it; SDL could not either
            }
            source.pixels = static_cast<std::uint32_t*>(pixels);
            source.pitch = pitch / 4;
        }
        const RasterPixels& target = _rasterTargets.back();
        // A layer is drawn at once, unlike the screen, so the texture needs to stay locked only
        // for this call.
        _layerRaster.Draw(target, clip, _texture ? &source : nullptr, _vertices.data(), _indices.data(), indexCount,
                          _opaque && !_customBlend);
        if (_texture) SDL_UnlockTexture(_texture);
        ++_drawCalls;
        _triangles += indexCount / 3;
        return true;
    }
    if (!BeginScreen()) return false;
    _screen.Add(_texture, ScreenFrame::SerialOf(_texture), _opaque && !_customBlend, clip, _vertices.data(),
                static_cast<int>(_vertices.size()), _indices.data(), indexCount);
    // Counted when recorded, although the pixels are written later.
    ++_drawCalls;
    _triangles += indexCount / 3;
    return true;
}

void DrawBatch::DrawQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], SDL_BlendMode blend) {
    // Sends the waiting run with its own blending, so the custom blend may be set only after this.
    // The buffers are then empty and AddQuad cannot flush again before it is set.
    Switch(texture, false);
    AddQuad(texture, corners, false);
    _customBlend = true;
    _blend = blend;
    Flush();
    _customBlend = false;
    // The next quad with this texture must not join a batch that is already sent.
    _texture = nullptr;
}

void DrawBatch::SetTargetMapping(Vector2 origin, float scale) {
    Flush();
    _origin = origin;
    // Zero, negative and NaN scales become 1, so a bad scale cannot collapse or mirror the
    // drawing.
    _scale = scale > 0.0f ? scale : 1.0f;
}

void DrawBatch::SetClipRect(const SDL_Rect* rect) {
    // The waiting triangles were added under the old clip and must be sent before it changes.
    Flush();
    if (!_renderer) return;
    if (!rect || (_scale == 1.0f && _origin.x == 0.0f && _origin.y == 0.0f)) {
        SDL_RenderSetClipRect(_renderer, rect);
        return;
    }
    // Rounds outwards so that partly covered pixels at the edges stay inside. With origin 10 and
    // scale 0.5, x 15 and width 10 give 2.5 to 7.5, which becomes 2 to 8, a width of 6.
    const float x0 = std::floor((static_cast<float>(rect->x) - _origin.x) * _scale);
    const float y0 = std::floor((static_cast<float>(rect->y) - _origin.y) * _scale);
    const float x1 = std::ceil((static_cast<float>(rect->x + rect->w) - _origin.x) * _scale);
    const float y1 = std::ceil((static_cast<float>(rect->y + rect->h) - _origin.y) * _scale);
    const SDL_Rect mapped{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &mapped);
}

}  // namespace engine
