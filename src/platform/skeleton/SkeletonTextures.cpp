/*
 * Draws a figure's quads with textures that Get finds by image name, loading a name once and
 * keeping its handle in a list. DrawFigure chooses between drawing the quads straight into the
 * batch and gathering them into one layer, and both ways go through Draw. Sharpen and ReleaseSharp
 * swap the handles in that list for ones at another scale and back. The last name and texture are
 * remembered between calls, so code that replaces a handle must clear both.
 */
#include "platform/skeleton/SkeletonTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DrawBatch.h"
#include "platform/render/OpacityLayer.h"
#include "platform/render/SharpArt.h"
#include "platform/render/TextureCache.h"

namespace engine {

Texture* SkeletonTextures::Get(const std::string& image) {
    // Consecutive quads nearly always share one atlas: the name's address settles it at once.
    if (&image == _lastImage) return _lastTexture;
    Texture* found = nullptr;
    for (auto& [path, texture] : _textures) {
        if (path == image) found = texture.get();
    }
    if (!found) {
        _textures.emplace_back(image, TextureCache::Get().Load(image));
        found = _textures.back().second.get();
    }
    _lastImage = &image;
    _lastTexture = found;
    return found;
}

bool SkeletonTextures::Sharpen(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, const Camera* camera) {
    // Textures enter the list through Get, so before the first draw there is nothing to sharpen.
    if (_textures.empty() || !SharpArt::MayRasterise(camera)) return false;
    bool changed = false;
    for (auto& [path, texture] : _textures) {
        if (!texture || texture->isPlaceholder()) continue;
        // The largest scale any of its quads is shown at, in pixels per art unit.
        float shown = 0.0f;
        for (const SkeletonQuad& q : quads) {
            if (q.attachment->image != path) continue;
            // Only the bottom edge is measured: 200 pixels over a quarter of a texture 400 art
            // units wide is 200 / 100, a scale of 2.
            const Vector2 pixels = toPixels.Apply(q.positions[1]) - toPixels.Apply(q.positions[0]);
            const Vector2 art{(q.uvs[1].x - q.uvs[0].x) * texture->artSize().x,
                              (q.uvs[1].y - q.uvs[0].y) * texture->artSize().y};
            const float artLength = std::sqrt(art.x * art.x + art.y * art.y);
            // An edge with almost no art length would divide by nearly zero, so it is left out.
            if (artLength > 1e-3f) shown = std::max(shown, std::sqrt(pixels.x * pixels.x + pixels.y * pixels.y) / artLength);
        }
        const float wanted = SharpArt::WantedScale(shown, texture->rasterScale());
        if (wanted <= 0.0f) continue;
        const std::uint64_t start = SDL_GetPerformanceCounter();
        texture = TextureCache::Get().LoadAtScale(path, wanted);
        SharpArt::Charge(start);
        // Replacing the handle may free the old texture, so the remembered pointer must not
        // outlive it.
        _lastImage = nullptr;
        _lastTexture = nullptr;
        _sharpened = changed = true;
        // Asked again after each load, so a call can stop early and leave the remaining textures
        // to a later one.
        if (!SharpArt::MayRasterise(camera)) break;
    }
    // True only when this call replaced a texture; _sharpened is what lasts between calls.
    return changed;
}

void SkeletonTextures::ReleaseSharp() {
    if (!_sharpened) return;
    for (auto& [path, texture] : _textures) texture = TextureCache::Get().Load(path);
    _lastImage = nullptr;
    _lastTexture = nullptr;
    _sharpened = false;
}

void SkeletonTextures::Draw(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, Color tint,
                            DrawBatch& batch) {
    // A placeholder shows whole on every region, as a sprite's does.
    static constexpr Vector2 WHOLE[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    for (const SkeletonQuad& q : quads) {
        Texture* texture = Get(q.attachment->image);
        const SDL_Color c = ToSDLColor({q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * tint.a});
        // Alpha that comes to 0 once converted adds nothing to the batch.
        if (c.a == 0) continue;
        const bool whole = texture->isPlaceholder();
        SDL_Vertex corners[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2 p = toPixels.Apply(q.positions[i]);
            const Vector2 uv = whole ? WHOLE[i] : q.uvs[i];
            corners[i] = SDL_Vertex{{p.x, p.y}, c, {Clamp01(uv.x), Clamp01(uv.y)}};
        }
        batch.AddQuad(texture->Get(), corners);
    }
}

}  // namespace engine

namespace engine {

void SkeletonTextures::DrawFigure(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, Color tint,
                                  float skeletonAlpha, DrawBatch& batch) {
    const float opacity = Clamp01(tint.a) * Clamp01(skeletonAlpha);
    // A single quad cannot overlap another, and full or zero opacity looks the same without a
    // layer.
    if (opacity >= 1.0f || !(opacity > 0.0f) || quads.size() < 2) {
        Draw(quads, toPixels, tint, batch);
        return;
    }
    _bounds.clear();
    for (const SkeletonQuad& q : quads) {
        // Growing from the first corner keeps the origin out of the bounds.
        Rect r = Rect::FromMinMax(toPixels.Apply(q.positions[0]), toPixels.Apply(q.positions[0]));
        for (const Vector2& p : q.positions) r.Encapsulate(toPixels.Apply(p));
        _bounds.push_back(r);
    }
    if (!OpacityLayer::AnyOverlap(_bounds)) {
        Draw(quads, toPixels, tint, batch);
        return;
    }
    Rect all = _bounds.front();
    for (const Rect& r : _bounds) {
        all.Encapsulate(r.min());
        all.Encapsulate(r.max());
    }
    switch (OpacityLayer::Begin(batch, all)) {
        case OpacityLayer::Mode::Hidden:
            return;
        case OpacityLayer::Mode::Direct:
            Draw(quads, toPixels, tint, batch);
            return;
        case OpacityLayer::Mode::Layered:
            break;
    }
    // Inside the picture every part keeps only its own opacity; the figure's comes with the picture.
    Draw(quads, toPixels, {tint.r, tint.g, tint.b, skeletonAlpha > 0.0f ? 1.0f / skeletonAlpha : 1.0f}, batch);
    // With a tint alpha of 1, skeleton alpha 0.5 and slot alpha 0.8 give a quad 0.4; the division
    // above draws it at 0.8, and the layer's 0.5 brings it back to 0.4.
    OpacityLayer::End(batch, opacity);
}

}  // namespace engine
