/*
 * Chooses a face for a character: the preferred face first, then the fallback list in order. The
 * faces are borrowed, so the set must not outlive their owner.
 */
#include "platform/render/text/FontSet.h"

namespace engine {

FontSet::FontSet(FontStyle style, CjkVariant variant, std::array<FontFace*, 3> byGroup, std::vector<FontFace*> fallback)
    : _style(style),
      _variant(variant),
      _id(EnumName(style) + "/" + EnumName(variant)),
      _byGroup(byGroup),
      _fallback(std::move(fallback)) {}

FontFace* FontSet::primary() const {
    if (FontFace* latin = ForGroup(FaceGroup::Latin)) return latin;
    return _fallback.empty() ? nullptr : _fallback.front();
}

FontFace* FontSet::Find(char32_t c, FontFace* preferred) const {
    if (preferred && preferred->Provides(c)) return preferred;
    for (FontFace* face : _fallback) {
        // The preferred face has already been asked above, so it is skipped here.
        if (face != preferred && face->Provides(c)) return face;
    }
    return nullptr;
}

}  // namespace engine
