#pragma once
// FontFace: one face of one font file (a collection holds several), opened once through SDL2_ttf
// and resized on demand; text of every size shares it, so a new size costs no new file parse.

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/render/text/TextScripts.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The role a face plays in a text.
enum class FontStyle { Regular = 0, Bold = 1 };
ENGINE_ENUM_NAMES(FontStyle, {FontStyle::Regular, "Regular"}, {FontStyle::Bold, "Bold"})

class FontFace {
public:
    // Takes an open font; the face closes it.
    FontFace(TTF_Font* font, std::string path, long index, FaceGroup group, FontStyle style);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return _path; }
    long index() const { return _index; }
    const std::string& familyName() const { return _familyName; }
    FaceGroup group() const { return _group; }
    FontStyle style() const { return _style; }

    // The font at `pixelSize` pixels per em (at least 1).
    TTF_Font* At(int pixelSize);
    bool Provides(char32_t c) const;
    int Ascent(int pixelSize);
    // Below the baseline, as a positive number.
    int Descent(int pixelSize);

private:
    TTF_Font* _font;
    int _size = 0;
    std::string _path;
    long _index;
    std::string _familyName;
    FaceGroup _group;
    FontStyle _style;
};

}  // namespace engine
