#pragma once
// Splitting a text into runs by face: each character goes to the face of its script's group in
// the font set (Latin, Greek and Cyrillic to the Latin face; Han, kana, Hangul and CJK
// punctuation to the CJK face; Thai to the Thai face), checked glyph by glyph and falling back to
// any face that has the glyph. Combining marks stay with the character they sit on; digits,
// spaces and punctuation join their neighbours. A character no face has is left out (logged once).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/text/FontSet.h"
#include "platform/render/text/TextScripts.h"
#include "platform/render/text/Utf8.h"

namespace engine {

struct TextRun {
    FontFace* face = nullptr;
    TextScript script = TextScript::Common;  // of its first character with a script of its own
    std::uint32_t begin = 0;                 // bytes of the text
    std::uint32_t end = 0;
};

class TextRuns {
public:
    // The face of each code point; null for what draws nothing (line breaks, format characters,
    // characters no installed face has).
    static std::vector<FontFace*> AssignFaces(const std::vector<CodePoint>& text, const FontSet& set);
    // Runs of one face each, in text order; what draws nothing falls between runs.
    static std::vector<TextRun> Split(std::string_view text, const FontSet& set);
};

}  // namespace engine
