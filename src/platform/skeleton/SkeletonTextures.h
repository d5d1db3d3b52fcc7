#pragma once
// SkeletonTextures: the pictures one figure's attachments name, loaded on first use and kept
// while the figure lives, and the drawing of a figure's quads into a batch with them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/skeleton/SkeletonQuads.h"

namespace engine {

class Camera;
class DrawBatch;

class SkeletonTextures {
public:
    // The texture of an attachment's image (the magenta placeholder when it cannot load).
    Texture* Get(const std::string& image);

    // Adds every quad, its positions mapped by `toPixels` and its colour multiplied by `tint`.
    void Draw(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, Color tint, DrawBatch& batch);

    // As Draw, for a whole figure whose quads' colours hold its skeleton's alpha: below full opacity a figure whose parts overlap is drawn as one picture, so that its
    // parts never show through each other.
    void DrawFigure(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, Color tint, float skeletonAlpha,
                    DrawBatch& batch);

    // Draws the figure's pictures again where they are shown larger (or much smaller) than they
    // were rasterised for, when the camera allows it (see SharpArt).
    // Returns whether it now holds a picture of its own (drawn for this figure's zoom).
    bool Sharpen(const std::vector<SkeletonQuad>& quads, const Matrix2D& toPixels, const Camera* camera);
    // Back to the pictures every figure shares.
    void ReleaseSharp();

    std::size_t count() const { return _textures.size(); }

private:
    // Few per figure (one atlas per body type), so a list beats a map.
    std::vector<std::pair<std::string, TextureHandle>> _textures;
    std::vector<Rect> _bounds;
    const std::string* _lastImage = nullptr;
    Texture* _lastTexture = nullptr;
    bool _sharpened = false;
};

}  // namespace engine
