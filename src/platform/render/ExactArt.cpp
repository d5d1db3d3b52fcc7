#include "platform/render/ExactArt.h"

#include <SDL.h>

#include <cmath>

#include "platform/render/DrawBatch.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SharpArt.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace {
// Below this a size counts as unchanged (float noise of a moving transform, not a pulse).
constexpr float STEADY_TOLERANCE_PIXELS = 1e-3f;
constexpr float UPRIGHT_TOLERANCE_PIXELS = 0.02f;
}  // namespace

bool ExactArt::Draws(const DrawBatch& batch) { return batch.isSoftware() && batch.targetScale() == 1.0f; }

bool ExactArt::Upright(const Matrix2D& m, Vector2 size) {
    return m.a != 0.0f && m.d != 0.0f &&
           std::fabs(m.b) * std::fabs(size.x) + std::fabs(m.c) * std::fabs(size.y) < UPRIGHT_TOLERANCE_PIXELS;
}

void ExactArt::Snap(Vector2& a, Vector2& b, int width, int height) {
    const auto snap = [](float& p, float& q, int length) {
        const float extent = static_cast<float>(length);
        // The first pixel whose centre the centred edge reaches, as the raster picks them: a
        // picture already of whole pixels covers the very pixels it covered before.
        const float low = std::ceil((p + q - extent) * 0.5f - 0.5f);
        if (p <= q) {
            p = low;
            q = low + extent;
        } else {
            q = low;
            p = low + extent;
        }
    };
    snap(a.x, b.x, width);
    snap(a.y, b.y, height);
}

const Sprite* ExactArt::Shown(const SpriteHandle& sprite, const SpriteHandle& usual, Vector2 pixels,
                              Component& owner) {
    if (!For(sprite)) {
        // Another picture: its size has yet to stand still (a flip-book never does).
        _for = sprite;
        _exact.reset();
        _pixels = {-1.0f, -1.0f};
        _steadyFrames = 0;
        _refusedWidth = _refusedHeight = 0;
        const Texture& art = *sprite->texture();
        const Rect& region = sprite->region();
        _wholeArt = !art.isPlaceholder() && region.x == 0.0f && region.y == 0.0f &&
                    region.width == art.artSize().x && region.height == art.artSize().y;
    }
    if (!_wholeArt) return nullptr;
    const std::int64_t frame = RenderSystem::Get().frameIndex();
    // Drawn, if not from its exact picture: kept through a pulse that ends at the same size.
    if (_exact) _drawnFrame = frame;
    const int width = static_cast<int>(std::lround(pixels.x));
    const int height = static_cast<int>(std::lround(pixels.y));
    const bool firstSight = _pixels.x < 0.0f;
    const bool resized = std::fabs(pixels.x - _pixels.x) > STEADY_TOLERANCE_PIXELS ||
                         std::fabs(pixels.y - _pixels.y) > STEADY_TOLERANCE_PIXELS;
    if (resized) {
        _pixels = pixels;
        _steadyFrames = 0;
    } else if (_steadyFrames < SharpArt::STEADY_FRAMES) {
        ++_steadyFrames;
    }
    // While the usual texture has not been drawn (a picture seen for the first time, or again after
    // a while), the exact one is made at once in its place: it costs what drawing that texture
    // would, and the texture is not drawn at all. Not while the size moves, or every step would.
    const Texture& usualTexture = *usual->texture();
    const bool inPlace = (firstSight || !resized) && !usualTexture.isRealized() && !usualTexture.isPlaceholder() &&
                         !(usualTexture.pixelWidth() == width && usualTexture.pixelHeight() == height);
    if (width < 1 || height < 1) return nullptr;
    const auto fits = [&](const SpriteHandle& s) {
        const Texture& t = *s->texture();
        return t.isRealized() && !t.isPlaceholder() && t.pixelWidth() == width && t.pixelHeight() == height;
    };
    // A picture at hand costs nothing: drawn whether the size stands still or not.
    if (_exact && fits(_exact)) {
        _drawnFrame = frame;
        return _exact.get();
    }
    if (fits(usual)) {
        // Already that size: no picture of its own, but held (and let go) all the same.
        _exact = usual;
        _drawnFrame = frame;
        SharpArt::Held(owner, *this);
        return _exact.get();
    }
    // A new one waits until the size has stood still, and for time left in this frame's budget.
    if (!inPlace && (_steadyFrames < SharpArt::STEADY_FRAMES || !SharpArt::HasBudget())) return nullptr;
    if (width == _refusedWidth && height == _refusedHeight) return nullptr;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    TextureHandle texture = TextureCache::Get().LoadAtPixelSize(sprite->texture()->path(), width, height);
    // Drawn now, so that this frame's budget sees what it costs.
    if (texture) texture->Get();
    SharpArt::Charge(start);
    if (!texture || !texture->isRealized() || texture->isPlaceholder() || texture->pixelWidth() != width ||
        texture->pixelHeight() != height) {
        _refusedWidth = width;
        _refusedHeight = height;
        return nullptr;
    }
    _exact = Sprite::WithTexture(sprite, std::move(texture));
    _drawnFrame = frame;
    SharpArt::Held(owner, *this);
    return _exact.get();
}

}  // namespace engine
