#include "platform/render/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

FontFace::FontFace(TTF_Font* font, std::string path, long index, FaceGroup group, FontStyle style)
    : _font(font), _path(std::move(path)), _index(index), _group(group), _style(style) {
    const char* family = TTF_FontFaceFamilyName(_font);
    _familyName = family ? family : "";
}

FontFace::~FontFace() {
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

TTF_Font* FontFace::At(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (pixelSize != _size && TTF_SetFontSize(_font, pixelSize) == 0) _size = pixelSize;
    return _font;
}

bool FontFace::Provides(char32_t c) const { return TTF_GlyphIsProvided32(_font, static_cast<Uint32>(c)) != 0; }

int FontFace::Ascent(int pixelSize) { return TTF_FontAscent(At(pixelSize)); }

int FontFace::Descent(int pixelSize) { return std::abs(TTF_FontDescent(At(pixelSize))); }

}  // namespace engine
