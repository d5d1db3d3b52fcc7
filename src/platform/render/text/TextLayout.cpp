/*
 * Turns a string and a style into a laid-out block of lines and, for Create, a white texture that
 * Draw tints and places as one quad. Create looks in a shared map of weak pointers and calls Build
 * on a miss; Measure calls Build directly, with no key and no texture. Build works in whole
 * pixels: MakePlan converts the style, Fit chooses the font size, Rasterise composes the glyphs,
 * and the results are divided by the raster scale to get back to units. The map owns no layout, so
 * the destructor clears the entry behind it.
 */
#include "platform/render/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/render/text/TextTypesetter.h"

namespace engine {
namespace {

// A plain bool has no destructor, so it can still be read at program exit after the cache is gone,
// when a layout held by another static may yet be destroyed.
bool g_cacheAlive = false;

struct LayoutCache {
    std::unordered_map<std::string, std::weak_ptr<const TextLayout>> byKey;
    LayoutCache() { g_cacheAlive = true; }
    ~LayoutCache() { g_cacheAlive = false; }
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

// A texture's name: the start of its text, for messages.
constexpr std::size_t NAME_LENGTH = 24;
// A block beyond this many pixels is not drawn at all (a quarter of a gigabyte of coverage);
// below it, a block larger than a texture is drawn whole and the texture made smaller.
constexpr long long MAX_BLOCK_PIXELS = 64LL * 1024 * 1024;

// Rounds to the nearest pixel: 32 units at scale 1.5 give 48. Zero, negative and non-finite
// products give 0, which Plan reads as no limit for the box.
int ToPixels(float units, float scale) {
    const float px = units * scale;
    return std::isfinite(px) && px > 0.0f ? static_cast<int>(std::lround(px)) : 0;
}

float ValidScale(float rasterScale) {
    if (rasterScale > 0.0f && std::isfinite(rasterScale)) return rasterScale;
    Log::Warning("[TextLayout] Raster scale {0} is not a positive number; using 1", rasterScale);
    return 1.0f;
}

struct Plan {
    int maxPixels = 1;
    int minPixels = 1;
    int boxWidth = 0;   // pixels; 0 = none
    int boxHeight = 0;
    int wrapWidth = 0;

    // A block with a broken word does not fit even when its size does, so best fit goes on
    // shrinking until words stay whole or the smallest size is reached.
    bool Fits(const TypesetBlock& block) const {
        return !block.brokeWords && (boxWidth <= 0 || block.width <= boxWidth) &&
               (boxHeight <= 0 || block.height <= boxHeight);
    }
};

Plan MakePlan(const TextStyle& style, float scale) {
    Plan plan;
    float size = style.fontSize;
    // The negated comparison also catches NaN, for which size <= 0 would be false.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Log::Warning("[TextLayout] Font size {0} is not above 0; using 1", size);
        size = 1.0f;
    }
    plan.maxPixels = std::max(1, ToPixels(size, scale));
    // Keeps 1 <= minPixels <= maxPixels, so a minimum above the font size becomes the font size
    // and Fit never shrinks below one pixel.
    plan.minPixels = std::clamp(ToPixels(style.minFontSize, scale), 1, plan.maxPixels);
    plan.boxWidth = ToPixels(style.boxSize.x, scale);
    plan.boxHeight = ToPixels(style.boxSize.y, scale);
    // Wrapping needs a width: with wrap on but no box width this is 0, the same as wrap off.
    plan.wrapWidth = style.wrap ? plan.boxWidth : 0;
    return plan;
}

// Returns the block at full size if it fits or best fit is off. Otherwise it searches the smaller
// sizes by estimate, then corrects the result with exact layouts, first upwards and then
// downwards.
TypesetBlock Fit(TextTypesetter& typesetter, const TextStyle& style, const Plan& plan) {
    const auto exact = [&](int px) { return typesetter.Typeset(px, plan.wrapWidth, style.lineSpacing); };
    TypesetBlock block = exact(plan.maxPixels);
    if (!style.bestFit || plan.Fits(block)) return block;
    // Searched on estimates measured at the size just set, because every resize of a face renders
    // its glyphs again; the estimate can be a size off either way, so exact layouts settle it.
    int lo = plan.minPixels;
    int hi = plan.maxPixels - 1;
    // Stays at the minimum if no estimate fits.
    int size = plan.minPixels;
    // Binary search for the largest size whose estimate fits. With sizes 8 to 47 the first mid is
    // 27; if it fits, the range becomes 28 to 47, otherwise 8 to 26.
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (plan.Fits(typesetter.Estimate(mid, plan.wrapWidth, style.lineSpacing, plan.maxPixels))) {
            size = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The estimate may have been too strict, so try one size up and keep climbing while the exact
    // layout fits. The bound excludes maxPixels, which has already failed above.
    if (size + 1 < plan.maxPixels) {
        TypesetBlock larger = exact(size + 1);
        if (plan.Fits(larger)) {
            block = std::move(larger);
            ++size;
            while (size + 1 < plan.maxPixels) {
                TypesetBlock next = exact(size + 1);
                if (!plan.Fits(next)) break;
                block = std::move(next);
                ++size;
            }
            return block;
        }
    }
    block = exact(size);
    // A text that fits at no size is set at the smallest.
    while (!plan.Fits(block) && size > plan.minPixels) block = exact(--size);
    return block;
}

// Text is white; only coverage is composed, so overlapping segments keep their edges clean.
void ComposeCoverage(SDL_Surface* target, SDL_Surface* glyphs, int x, int y) {
    // Draws one rendered segment into the target with its top-left corner at x, y, clipped to the
    // target. A converted copy is owned here and freed at the end; the caller keeps glyphs.
    SDL_Surface* source = glyphs;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        source = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        // If the conversion fails, this segment is left out and the rest of the text still draws.
        if (!source) return;
    }
    // Clip to the target so that neither surface is read or written out of range. With x = -3 the
    // loop starts at target column 0 and reads source column 3.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(target->w, x + source->w);
    const int y1 = std::min(target->h, y + source->h);
    for (int ty = y0; ty < y1; ++ty) {
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                              static_cast<std::ptrdiff_t>(ty) * target->pitch);
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                          static_cast<std::ptrdiff_t>(ty - y) * source->pitch);
        for (int tx = x0; tx < x1; ++tx) {
            const Uint32 sa = src[tx - x] >> 24;
            if (sa == 0) continue;
            const Uint32 da = dst[tx] >> 24;
            // Coverage adds up as in "over" blending, with 127 added to round to nearest: 128 over
            // 128 gives 128 + (128 * 127 + 127) / 255 = 192. The sum cannot pass 255, so it never
            // spills out of the alpha byte.
            const Uint32 a = sa + (da * (255 - sa) + 127) / 255;
            dst[tx] = (a << 24) | 0x00FFFFFFu;
        }
    }
    if (source != glyphs) SDL_FreeSurface(source);
}

std::string NameOf(const std::string& text) {
    return "text \"" + text.substr(0, NAME_LENGTH) + (text.size() > NAME_LENGTH ? "...\"" : "\"");
}

TextureHandle Rasterise(TextTypesetter& typesetter, const TypesetBlock& block, float alignX, float scale) {
    const std::string& text = typesetter.text();
    // Widened before multiplying, since the product of two large int sizes could overflow.
    if (static_cast<long long>(block.width) * block.height > MAX_BLOCK_PIXELS) {
        Log::Error("[TextLayout] The {0} is {1}x{2} pixels, too large to draw", NameOf(text), block.width,
                   block.height);
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        Log::Error("[TextLayout] Cannot make a {0}x{1} surface for a text: {2}", block.width, block.height,
                   SDL_GetError());
        return nullptr;
    }
    // Start from white with zero alpha, so that the colour is the same over the whole surface and
    // only alpha carries the shape of the text.
    SDL_FillRect(target, nullptr, 0x00FFFFFFu);
    std::string scratch;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TypesetLine& line = block.lines[i];
        // The free space left of the line: a 60 pixel line in a 100 pixel block with alignX 0.5
        // starts at 20. Build rounds the same way for Line::x, so the reported and drawn positions
        // agree.
        const int x = static_cast<int>(std::lround(alignX * static_cast<float>(block.width - line.width)));
        // Lines are spaced by a fixed pitch from the first baseline: with pitch 40 and ascent 30,
        // the line at index 2 has its baseline at 110.
        const int baseline = static_cast<int>(i) * block.linePitch + block.ascent;
        for (const TypesetSegment& segment : line.segments) {
            // Segment offsets are bytes into the typesetter's text. The copy gives SDL_ttf the
            // null-terminated string it needs, and reusing scratch saves allocations.
            scratch.assign(text, segment.begin, segment.end - segment.begin);
            TTF_Font* font = segment.face->At(block.pixelSize);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, scratch.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;  // only spaces: nothing to draw
            // The rendered surface begins at the top of the face, so each face subtracts its own
            // ascent; segments of different faces then share one baseline.
            ComposeCoverage(target, glyphs, x + segment.x, baseline - segment.face->Ascent(block.pixelSize));
            SDL_FreeSurface(glyphs);
        }
    }
    TextureHandle texture = Texture::FromSurface(target, NameOf(text), scale);
    SDL_FreeSurface(target);
    return texture;
}

// Holds what the layout depends on: the font set, the sizes, the catalogue version, the flags, the
// alignments and the text. A new style field that affects layout must be added here, or texts that
// differ only in it would share one layout. The version makes layouts from before a font change
// unreachable for new requests.
std::string KeyOf(std::string_view text, const TextStyle& style, float scale, const FontSet& set) {
    std::string key = set.id();
    for (float v : {style.fontSize, style.minFontSize, style.boxSize.x, style.boxSize.y, style.lineSpacing, scale}) {
        key += '|';
        key += std::to_string(v);
    }
    key += '|';
    key += std::to_string(FontCatalogue::Get().version());
    key += style.wrap ? "|w" : "|n";
    key += style.bestFit ? 'f' : 'n';
    key += static_cast<char>('0' + static_cast<int>(style.alignment));
    key += static_cast<char>('0' + static_cast<int>(style.verticalAlignment));
    key += '\n';
    // The text comes last, so whatever characters it contains cannot be mistaken for the style
    // fields before it.
    key.append(text);
    return key;
}

}  // namespace

TextLayoutHandle TextLayout::Create(std::string_view text, const TextStyle& style, float rasterScale) {
    // Validated before the key is made, so an invalid scale shares the layout made for scale 1.
    const float scale = ValidScale(rasterScale);
    const FontSet& set = FontCatalogue::Get().SetFor(style.fontStyle, style.locale, text);
    std::string key = KeyOf(text, style, scale, set);
    LayoutCache& cache = Cache();
    if (auto it = cache.byKey.find(key); it != cache.byKey.end()) {
        if (TextLayoutHandle existing = it->second.lock()) return existing;
    }
    TextLayoutHandle layout = Build(text, style, scale, set, true, key);
    // Assignment also replaces an expired entry left under the same key.
    cache.byKey[std::move(key)] = layout;
    return layout;
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float rasterScale) {
    const FontSet& set = FontCatalogue::Get().SetFor(style.fontStyle, style.locale, text);
    // The empty key marks the layout as uncached; it is destroyed at the end of this statement,
    // after its size is copied out.
    return Build(text, style, ValidScale(rasterScale), set, false, {})->size();
}

std::size_t TextLayout::cachedCount() {
    std::size_t n = 0;
    for (const auto& [key, weak] : Cache().byKey) n += weak.expired() ? 0 : 1;
    return n;
}

TextLayout::~TextLayout() {
    // Layouts made by Measure were never in the map, and after the cache's own destruction the map
    // must not be touched.
    if (_key.empty() || !g_cacheAlive) return;
    auto& byKey = Cache().byKey;
    // By now this layout's own weak pointer has expired. An entry that has not expired belongs to
    // a newer layout with the same key and must stay.
    if (auto it = byKey.find(_key); it != byKey.end() && it->second.expired()) byKey.erase(it);
}

TextLayoutHandle TextLayout::Build(std::string_view text, const TextStyle& style, float scale, const FontSet& set,
                                   bool rasterise, std::string key) {
    // make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<TextLayout> layout(new TextLayout());
    layout->_key = std::move(key);
    layout->_text = std::string(text);
    layout->_rasterScale = scale;

    TextTypesetter typesetter(text, set);
    const Plan plan = MakePlan(style, scale);
    const TypesetBlock block = Fit(typesetter, style, plan);

    const float alignX = AlignmentFraction(style.alignment);
    const float alignY = AlignmentFraction(style.verticalAlignment);
    layout->_pixelSize = block.pixelSize;
    // Taken back from whole pixels, so it can differ slightly from the requested size even without
    // best fit.
    layout->_fontSize = static_cast<float>(block.pixelSize) / scale;
    layout->_fits = plan.Fits(block);
    layout->_size = {static_cast<float>(block.width) / scale, static_cast<float>(block.height) / scale};
    // On an axis without a box the box equals the block, which makes the alignment offset below 0.
    layout->_boxSize = {style.boxSize.x > 0.0f ? style.boxSize.x : layout->_size.x,
                        style.boxSize.y > 0.0f ? style.boxSize.y : layout->_size.y};
    // A block 120 wide in a box 200 wide with alignX 0.5 starts at 40. A block larger than the box
    // gets a negative offset and overflows: 120 in 100 starts at -10.
    layout->_blockRect = {alignX * (layout->_boxSize.x - layout->_size.x),
                          alignY * (layout->_boxSize.y - layout->_size.y), layout->_size.x, layout->_size.y};
    const std::string& setText = typesetter.text();
    layout->_lines.reserve(block.lines.size());
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TypesetLine& line = block.lines[i];
        Line out;
        out.text = setText.substr(line.begin, line.end - line.begin);
        out.width = static_cast<float>(line.width) / scale;
        out.x = std::round(alignX * static_cast<float>(block.width - line.width)) / scale;
        out.y = static_cast<float>(static_cast<int>(i) * block.linePitch) / scale;
        layout->_lines.push_back(std::move(out));
    }
    // An empty block has nothing to rasterise; the layout is still returned, with a null texture
    // that Draw skips.
    if (rasterise && block.width > 0 && block.height > 0) {
        layout->_texture = Rasterise(typesetter, block, alignX, scale);
    }
    return layout;
}

void TextLayout::Draw(DrawBatch& batch, const Matrix2D& boxToPixels, const Color& color) const {
    if (!_texture || !(color.a > 0.0f)) return;
    SDL_Texture* texture = _texture->Get();
    if (!texture) return;
    const Rect drawn = _blockRect;
    Vector2 corners[4] = {boxToPixels.Apply(drawn.min()), boxToPixels.Apply({drawn.xMax(), drawn.y}),
                          boxToPixels.Apply(drawn.max()), boxToPixels.Apply({drawn.x, drawn.yMax()})};
    // Unrotated text lands on whole pixels, so that texels meet pixels one to one.
    if (boxToPixels.b == 0.0f && boxToPixels.c == 0.0f) {
        // One shift, taken from the top-left corner, moves all four, so the quad keeps its size: a
        // corner at 10.3 moves the whole quad by -0.3.
        const Vector2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vector2& c : corners) c += shift;
    }
    const SDL_Color tint = ToSDLColor(color);
    const SDL_Vertex quad[4] = {{{corners[0].x, corners[0].y}, tint, {0.0f, 0.0f}},
                                {{corners[1].x, corners[1].y}, tint, {1.0f, 0.0f}},
                                {{corners[2].x, corners[2].y}, tint, {1.0f, 1.0f}},
                                {{corners[3].x, corners[3].y}, tint, {0.0f, 1.0f}}};
    batch.AddQuad(texture, quad, false);
}

}  // namespace engine
