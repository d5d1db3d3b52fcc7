#include "platform/render/SpriteSlices.h"

#include <algorithm>

namespace engine {

SpriteSlices SpriteSlices::Make(const Sprite& sprite, Rect rect, float unitsPerArt) {
    const SpriteBorder& b = sprite.border();
    float left = b.left * unitsPerArt, right = b.right * unitsPerArt;
    float bottom = b.bottom * unitsPerArt, top = b.top * unitsPerArt;
    // Too small for two corners: all four shrink alike, so that they keep their shape.
    float k = 1.0f;
    if (left + right > rect.width) k = std::min(k, std::max(rect.width, 0.0f) / (left + right));
    if (bottom + top > rect.height) k = std::min(k, std::max(rect.height, 0.0f) / (bottom + top));
    left *= k;
    right *= k;
    bottom *= k;
    top *= k;
    SpriteSlices s;
    s.x[0] = rect.xMin();
    s.x[1] = rect.xMin() + left;
    s.x[2] = rect.xMax() - right;
    s.x[3] = rect.xMax();
    s.y[0] = rect.yMin();
    s.y[1] = rect.yMin() + bottom;
    s.y[2] = rect.yMax() - top;
    s.y[3] = rect.yMax();

    // Texture coordinates as fractions of the region, so a placeholder (drawn whole) slices alike.
    const Vector2 uv0 = sprite.uvMin(), uv1 = sprite.uvMax();
    const Vector2 size = sprite.region().size();
    const float fl = size.x > 0.0f ? b.left / size.x : 0.0f, fr = size.x > 0.0f ? b.right / size.x : 0.0f;
    const float ft = size.y > 0.0f ? b.top / size.y : 0.0f, fb = size.y > 0.0f ? b.bottom / size.y : 0.0f;
    s.u[0] = uv0.x;
    s.u[1] = Lerp(uv0.x, uv1.x, fl);
    s.u[2] = Lerp(uv0.x, uv1.x, 1.0f - fr);
    s.u[3] = uv1.x;
    // Art runs y down: the bottom grid line is the region's last row.
    s.v[0] = uv1.y;
    s.v[1] = Lerp(uv0.y, uv1.y, 1.0f - fb);
    s.v[2] = Lerp(uv0.y, uv1.y, ft);
    s.v[3] = uv0.y;
    return s;
}

}  // namespace engine
