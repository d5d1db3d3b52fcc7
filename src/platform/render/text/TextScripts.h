#pragma once
// What the text layer knows about characters: the script each belongs to (which decides the face
// that draws it), the marks that combine with the character before them, the characters that
// draw nothing, and where a line may break (at spaces, and between CJK characters, which have
// none, except before closing and after opening punctuation).

#include "platform/base/EnumNames.h"

namespace engine {

enum class TextScript {
    Common = 0,     // digits, punctuation, spaces, symbols: drawn by the face of their neighbours
    Inherited = 1,  // combining marks: drawn by the face of the character they sit on
    Latin = 2,
    Greek = 3,
    Cyrillic = 4,
    Han = 5,
    Kana = 6,
    Hangul = 7,
    CjkSymbol = 8,  // CJK punctuation, full-width forms, Bopomofo
    Thai = 9,
    Other = 10,     // scripts with no face of their own: whichever face has the glyph
};
ENGINE_ENUM_NAMES(TextScript, {TextScript::Common, "Common"}, {TextScript::Inherited, "Inherited"},
                  {TextScript::Latin, "Latin"}, {TextScript::Greek, "Greek"}, {TextScript::Cyrillic, "Cyrillic"},
                  {TextScript::Han, "Han"}, {TextScript::Kana, "Kana"}, {TextScript::Hangul, "Hangul"},
                  {TextScript::CjkSymbol, "CjkSymbol"}, {TextScript::Thai, "Thai"}, {TextScript::Other, "Other"})

// The faces a font set holds, one per group of scripts.
enum class FaceGroup { Latin = 0, Cjk = 1, Thai = 2 };
ENGINE_ENUM_NAMES(FaceGroup, {FaceGroup::Latin, "Latin"}, {FaceGroup::Cjk, "Cjk"}, {FaceGroup::Thai, "Thai"})

class TextScripts {
public:
    static TextScript Of(char32_t c);
    // The group whose face should draw `script`; false for Common, Inherited and Other.
    static bool GroupOf(TextScript script, FaceGroup& group);
    static bool IsCjk(TextScript script) {
        return script == TextScript::Han || script == TextScript::Kana || script == TextScript::Hangul ||
               script == TextScript::CjkSymbol;
    }

    static bool IsCombiningMark(char32_t c);
    // Format and control characters that draw nothing (joiners, variation selectors, BOM...).
    static bool IsIgnorable(char32_t c);
    static bool IsLineBreak(char32_t c) { return c == U'\n' || c == 0x2028 || c == 0x2029; }
    // Spaces a line may break at; they vanish at the end of a wrapped line.
    static bool IsBreakingSpace(char32_t c);
    static bool IsLetter(char32_t c);

    // Whether a line may break between `before` and `after` (neither a space), where
    // `beforeBefore` precedes `before` (0 at the start).
    static bool MayBreakBetween(char32_t beforeBefore, char32_t before, char32_t after);
    // Closing punctuation, small kana and the like that must not start a line.
    static bool IsNoBreakBefore(char32_t c);
    // Opening punctuation that must not end a line.
    static bool IsNoBreakAfter(char32_t c);
};

}  // namespace engine
