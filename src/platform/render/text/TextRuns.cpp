/*
 * Decides which font face draws each character, then joins neighbours into runs. Split decodes the
 * UTF-8 text, calls AssignFaces for one face per code point, and merges adjacent code points with
 * the same face. AssignFaces works in passes whose order matters: characters with a script of
 * their own first, then common ones, which borrow from those, and marks last, since they follow
 * whatever face their base received.
 */
#include "platform/render/text/TextRuns.h"

#include <unordered_set>

#include "platform/base/Log.h"

namespace engine {
namespace {

// Skip is for line breaks and ignorable characters, which get no face and no warning; Mark is for
// characters whose script is Inherited.
enum class Kind { Skip, Strong, Common, Mark };

void ReportMissing(char32_t c) {
    static std::unordered_set<char32_t> reported;
    // insert reports true only the first time, so a character missing from a text that is laid out
    // often is logged once.
    if (reported.insert(c).second) {
        Log::Warning("[TextRuns] No installed font has the character {0}; it is left out", Utf8::Describe(c));
    }
}

}  // namespace

std::vector<FontFace*> TextRuns::AssignFaces(const std::vector<CodePoint>& text, const FontSet& set) {
    const std::size_t n = text.size();
    std::vector<FontFace*> faces(n, nullptr);
    std::vector<Kind> kinds(n, Kind::Skip);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i].value;
        if (TextScripts::IsLineBreak(c) || TextScripts::IsIgnorable(c)) continue;
        const TextScript script = TextScripts::Of(c);
        if (script == TextScript::Inherited) {
            kinds[i] = Kind::Mark;
        } else if (script == TextScript::Common) {
            kinds[i] = Kind::Common;
        } else {
            kinds[i] = Kind::Strong;
            FaceGroup group{};
            FontFace* preferred = TextScripts::GroupOf(script, group) ? set.ForGroup(group) : nullptr;
            faces[i] = set.Find(c, preferred);
        }
    }
    // Digits, spaces and punctuation take the face of the text around them, so that a run is
    // not cut at every space: the one before, else the one after, if it has the glyph.
    std::vector<FontFace*> after(n + 1, nullptr);
    // Filled from the end, so each entry holds the nearest face at or after its position. The
    // extra null entry at n lets the last character read after[i + 1].
    for (std::size_t i = n; i-- > 0;) after[i] = kinds[i] == Kind::Strong && faces[i] ? faces[i] : after[i + 1];
    FontFace* before = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i].value;
        if (kinds[i] == Kind::Strong) {
            if (faces[i]) before = faces[i];
        } else if (kinds[i] == Kind::Common) {
            // In "a, b" the comma and the space take the face of "a" if it has them. An opening
            // bracket at the start has nothing before it and takes the face of what follows.
            if (before && before->Provides(c)) faces[i] = before;
            else if (after[i] && after[i]->Provides(c)) faces[i] = after[i];
            else faces[i] = set.Find(c, set.primary());
        }
    }
    // A mark goes with its base, so that shaping sees them together.
    FontFace* base = nullptr;
    // Runs after the common characters have their faces, so a mark on a digit or a symbol also
    // finds its base. Consecutive marks share one base, because a mark does not replace it.
    for (std::size_t i = 0; i < n; ++i) {
        if (kinds[i] == Kind::Mark) {
            faces[i] = set.Find(text[i].value, base);
        } else if (kinds[i] != Kind::Skip) {
            base = faces[i];
        }
        if (kinds[i] != Kind::Skip && !faces[i]) ReportMissing(text[i].value);
    }
    return faces;
}

std::vector<TextRun> TextRuns::Split(std::string_view text, const FontSet& set) {
    const std::vector<CodePoint> points = Utf8::Decode(text);
    const std::vector<FontFace*> faces = AssignFaces(points, set);
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        FontFace* face = faces[i];
        if (!face) continue;
        const CodePoint& cp = points[i];
        const std::uint32_t end = cp.offset + cp.length;
        const TextScript script = TextScripts::Of(cp.value);
        const bool strong = script != TextScript::Common && script != TextScript::Inherited;
        // The offsets must touch as well as the faces match: "ab\ncd" in one face gives the runs 0
        // to 2 and 3 to 5, with the line break at byte 2 in neither.
        if (!runs.empty() && runs.back().face == face && runs.back().end == cp.offset) {
            runs.back().end = end;
            // A run that began with digits or spaces takes the first real script it meets: "12 ab"
            // starts as Common and becomes Latin at "a". Later scripts in the same face do not
            // change it.
            if (runs.back().script == TextScript::Common && strong) runs.back().script = script;
        } else {
            runs.push_back({face, strong ? script : TextScript::Common, cp.offset, end});
        }
    }
    return runs;
}

}  // namespace engine
