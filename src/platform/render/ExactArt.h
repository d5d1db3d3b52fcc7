#pragma once
// ExactArt: on the software renderer, an upright picture whose size on screen has stood still for
// a few frames is drawn from its art rasterised at exactly that many pixels, which the raster
// copies row by row: the fastest way to draw it, and the sharpest picture (the art's own
// anti-aliasing instead of texels that a downscale skips). A sprite renderer or an interface image
// keeps one as a member and asks it every time it draws; while the size changes (a pulse, a zoom)
// it answers null and the usual picture is drawn. Making a picture counts against SharpArt's
// frame budget, a picture not drawn for a while is let go, and pictures of one art file at one
// size share one texture. Only whole art files: a region of a sheet keeps the sheet.

#include <cstdint>
#include <memory>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class Component;
class DrawBatch;

class ExactArt {
public:
    ExactArt() = default;
    // SharpArt reaches it through its owner: it stays where the owner put it.
    ExactArt(const ExactArt&) = delete;
    ExactArt& operator=(const ExactArt&) = delete;

    // Whether `batch` draws exact pictures: the software renderer, at the screen's own resolution
    // (not into a layer drawn smaller).
    static bool Draws(const DrawBatch& batch);
    // Whether `m` draws a picture `size` of its own units large upright: turned or sheared by
    // less than a fiftieth of a pixel at its far corner. Mirrored is upright.
    static bool Upright(const Matrix2D& m, Vector2 size);
    // Moves the corners `a` and `b` (pixels) of a picture to whole pixels, `width` x `height`
    // apart about the same centre; a mirrored picture stays mirrored.
    static void Snap(Vector2& a, Vector2& b, int width, int height);

    // `sprite` is shown at `pixels` (width and height on screen, unrounded) this frame. Returns
    // the sprite to draw at exactly those pixels rounded to whole ones (its texture has that
    // size), or null to draw as usual. `usual`, the sprite drawn otherwise, is the answer itself
    // when its texture has that size already. `owner` holds this as a member.
    const Sprite* Shown(const SpriteHandle& sprite, const SpriteHandle& usual, Vector2 pixels, Component& owner);
    // The picture is drawn in a way an exact one cannot serve (turned, on the graphics card):
    // its size counts as changed.
    void NotShown() { _steadyFrames = 0; }

    // The sprite last answered, while it is held.
    const SpriteHandle& sprite() const { return _exact; }
    bool held() const { return _exact != nullptr; }
    // The render system's frame that last drew the held sprite.
    std::int64_t drawnFrame() const { return _drawnFrame; }
    void Release() { _exact.reset(); }

private:
    friend class SharpArt;
    bool For(const SpriteHandle& sprite) const {
        return !_for.owner_before(sprite) && !sprite.owner_before(_for) && !_for.expired();
    }

    // The sprite the steadiness, the refusal and the held picture are for (weak: the owner
    // decides how long a sprite lives; the handle's owner cannot be reused while it is held).
    std::weak_ptr<const Sprite> _for;
    bool _wholeArt = false;  // `_for` shows a whole art file
    SpriteHandle _exact;
    Vector2 _pixels{-1.0f, -1.0f};
    int _steadyFrames = 0;
    // A size that could not be made (beyond the largest texture, a file that failed): not tried
    // again every frame.
    int _refusedWidth = 0, _refusedHeight = 0;
    std::int64_t _drawnFrame = -1;
    bool _listed = false;  // among SharpArt's holders
};

}  // namespace engine
