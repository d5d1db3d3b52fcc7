#pragma once
// TextLayout: a text set in lines and rasterised once, white, into one texture for the whole
// block; drawing tints it, so a change of colour costs nothing. Layouts are shared by key (text,
// faces, pixel size, box, wrapping, alignment, spacing, best fit): asking again for the same text
// in the same style gives the same layout, and a layout nobody holds is released with its texture.
//
// Units are the style's (art pixels for world text, canvas units for the interface); the raster
// scale says how many texture pixels one unit gets, so the text is drawn sharp at its size on
// screen. The box is x right, y down from its top-left corner.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/text/TextStyle.h"

namespace engine {

class DrawBatch;
class FontSet;
class TextLayout;
using TextLayoutHandle = std::shared_ptr<const TextLayout>;

class TextLayout {
public:
    struct Line {
        std::string text;
        float x = 0.0f;  // in the block, after alignment
        float y = 0.0f;  // top of the line in the block
        float width = 0.0f;
    };

    // The shared layout of `text` in `style`; never null (an empty text has no texture).
    static TextLayoutHandle Create(std::string_view text, const TextStyle& style, float rasterScale = 1.0f);
    // The size of the block `text` takes in `style`, without rasterising it.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float rasterScale = 1.0f);
    // Layouts alive in the cache.
    static std::size_t cachedCount();

    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const std::string& text() const { return _text; }
    // The block of lines, in units.
    Vector2 size() const { return _size; }
    // The style's box, with the block's size on an axis the style leaves at 0.
    Vector2 boxSize() const { return _boxSize; }
    // Where the block sits in the box.
    Rect blockRect() const { return _blockRect; }
    const std::vector<Line>& lines() const { return _lines; }
    // The size used, in units (smaller than the style's after best fit shrank it).
    float fontSize() const { return _fontSize; }
    int pixelSize() const { return _pixelSize; }
    float rasterScale() const { return _rasterScale; }
    // Within the box and no word broken.
    bool fits() const { return _fits; }
    // Null when nothing draws.
    const TextureHandle& texture() const { return _texture; }

    // One textured quad; `boxToPixels` maps the box (units, y down) to pixels.
    void Draw(DrawBatch& batch, const Matrix2D& boxToPixels, const Color& color) const;

private:
    TextLayout() = default;
    static TextLayoutHandle Build(std::string_view text, const TextStyle& style, float rasterScale,
                                  const FontSet& set, bool rasterise, std::string key);

    std::string _key;
    std::string _text;
    Vector2 _size{};
    Vector2 _boxSize{};
    Rect _blockRect{};
    std::vector<Line> _lines;
    float _fontSize = 0.0f;
    int _pixelSize = 0;
    float _rasterScale = 1.0f;
    bool _fits = true;
    TextureHandle _texture;
};

}  // namespace engine
