#pragma once
// FontFace: one face of one font file (a collection holds several) through SDL2_ttf. Resizing a
// font renders all its glyphs again, so a face keeps a few instances at the sizes used last; a
// face in a large file (slow to open again) keeps one and resizes it.

#include <cstdint>
#include <string>
#include <vector>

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
    static constexpr std::size_t MAX_INSTANCES = 3;

    // Takes `font`, open at `size`; the face closes it. `reopenable`: more instances may be opened.
    FontFace(TTF_Font* font, int size, std::string path, long index, FaceGroup group, FontStyle style,
             bool reopenable);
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
    std::size_t instanceCount() const { return _instances.size(); }

private:
    struct Instance {
        TTF_Font* font;
        int size;
        std::uint64_t lastUse;
    };

    std::vector<Instance> _instances;  // the first answers glyph questions, at any size
    std::uint64_t _uses = 0;
    std::string _path;
    long _index;
    std::string _familyName;
    FaceGroup _group;
    FontStyle _style;
    bool _reopenable;
};

}  // namespace engine
