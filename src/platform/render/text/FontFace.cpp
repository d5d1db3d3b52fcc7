/*
 * Serves one font face at many pixel sizes from a small pool of open fonts. At reuses a font of
 * the wanted size, opens another if allowed, or else resizes the one unused for longest.
 */
#include "platform/render/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

FontFace::FontFace(TTF_Font* font, int size, std::string path, long index, FaceGroup group, FontStyle style,
                   bool reopenable)
    : _path(std::move(path)), _index(index), _group(group), _style(style), _reopenable(reopenable) {
    _instances.push_back({font, size, 0});
    const char* family = TTF_FontFaceFamilyName(font);
    _familyName = family ? family : "";
}

FontFace::~FontFace() {
    // Once the library has shut down its fonts can no longer be closed, so they are left alone.
    if (!TTF_WasInit()) return;
    for (const Instance& instance : _instances) TTF_CloseFont(instance.font);
}

TTF_Font* FontFace::At(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    ++_uses;
    for (Instance& instance : _instances) {
        if (instance.size == pixelSize) {
            instance.lastUse = _uses;
            return instance.font;
        }
    }
    if (_reopenable && _instances.size() < MAX_INSTANCES) {
        if (TTF_Font* font = TTF_OpenFontIndex(_path.c_str(), pixelSize, _index)) {
            _instances.push_back({font, pixelSize, _uses});
            return font;
        }
    }
    // With sizes 32, 16 and 24 open and 32 used least recently, asking for 40 resizes that font. A
    // pointer returned earlier for 32 then draws at 40, so fetch the font again before each use.
    Instance& oldest = *std::min_element(_instances.begin(), _instances.end(),
                                         [](const Instance& a, const Instance& b) { return a.lastUse < b.lastUse; });
    if (TTF_SetFontSize(oldest.font, pixelSize) == 0) oldest.size = pixelSize;
    oldest.lastUse = _uses;
    return oldest.font;
}

bool FontFace::Provides(char32_t c) const {
    return TTF_GlyphIsProvided32(_instances.front().font, static_cast<Uint32>(c)) != 0;
}

int FontFace::Ascent(int pixelSize) { return TTF_FontAscent(At(pixelSize)); }

int FontFace::Descent(int pixelSize) { return std::abs(TTF_FontDescent(At(pixelSize))); }

}  // namespace engine
