#pragma once
// FontSet: the faces one text is drawn with — one per group of scripts for a style and a CJK
// variant — and the order in which every other face is tried for a character its own face lacks.

#include <array>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/render/text/FontFace.h"

namespace engine {

// Han characters are drawn differently in each of these; the locale decides which.
enum class CjkVariant { Simplified = 0, Traditional = 1, Japanese = 2, Korean = 3 };
ENGINE_ENUM_NAMES(CjkVariant, {CjkVariant::Simplified, "Simplified"}, {CjkVariant::Traditional, "Traditional"},
                  {CjkVariant::Japanese, "Japanese"}, {CjkVariant::Korean, "Korean"})

class FontSet {
public:
    FontSet() = default;
    FontSet(FontStyle style, CjkVariant variant, std::array<FontFace*, 3> byGroup, std::vector<FontFace*> fallback);

    FontStyle style() const { return _style; }
    CjkVariant variant() const { return _variant; }
    // "Bold/Japanese": names the faces in cache keys.
    const std::string& id() const { return _id; }

    // The face for a group's scripts, or null when none is installed.
    FontFace* ForGroup(FaceGroup group) const { return _byGroup[static_cast<std::size_t>(group)]; }
    // Every face, most preferred first.
    const std::vector<FontFace*>& faces() const { return _fallback; }
    // The face for text with no script of its own and no neighbours: the Latin one if present.
    FontFace* primary() const;
    // `preferred` when it has a glyph for `c`, else the first face that has; null when none has.
    FontFace* Find(char32_t c, FontFace* preferred) const;
    bool empty() const { return _fallback.empty(); }

private:
    FontStyle _style = FontStyle::Regular;
    CjkVariant _variant = CjkVariant::Simplified;
    std::string _id;
    std::array<FontFace*, 3> _byGroup{};
    std::vector<FontFace*> _fallback;
};

}  // namespace engine
