#pragma once
// TextTypesetter: sets one text in lines for a font set, in pixels: faces chosen once, then any
// number of trial sizes (best fit). Lines break at spaces, between CJK characters (never before
// closing or after opening punctuation), after hyphens in words, at line breaks in the text, and
// inside a word only when the word alone is wider than the line.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/text/FontSet.h"
#include "platform/render/text/Utf8.h"

namespace engine {

// One face's stretch of a line.
struct TypesetSegment {
    FontFace* face = nullptr;
    std::uint32_t begin = 0;  // bytes of the typesetter's text
    std::uint32_t end = 0;
    int x = 0;  // from the line's start
    int width = 0;
};

struct TypesetLine {
    std::uint32_t begin = 0;  // bytes; trailing spaces of a wrapped line are not part of it
    std::uint32_t end = 0;
    int width = 0;
    std::vector<TypesetSegment> segments;
};

struct TypesetBlock {
    int pixelSize = 0;
    int ascent = 0;      // of the tallest face used; lines share it, so spacing stays even
    int descent = 0;
    int lineHeight = 0;  // ascent + descent
    int linePitch = 0;   // baseline to baseline
    int width = 0;
    int height = 0;
    bool brokeWords = false;  // a word had to be broken to fit the width
    std::vector<TypesetLine> lines;
};

class TextTypesetter {
public:
    TextTypesetter(std::string_view text, const FontSet& set);

    // The text as set: tabs read as spaces, "\r\n" and "\r" as "\n".
    const std::string& text() const { return _text; }
    // `wrapWidth` <= 0: lines break only where the text does.
    TypesetBlock Typeset(int pixelSize, int wrapWidth, float lineSpacing);
    // A trial for best fit: widths measured once at `referenceSize` and scaled to `pixelSize`,
    // so that trying many sizes does not resize the faces (a resize renders every glyph again).
    // Close to Typeset but not exact; its lines have no segments.
    TypesetBlock Estimate(int pixelSize, int wrapWidth, float lineSpacing, int referenceSize);
    // Width in pixels of code points [first, last).
    int Measure(std::size_t first, std::size_t last, int pixelSize);

private:
    struct Piece {
        std::size_t begin;       // code points: the word
        std::size_t end;
        std::size_t spaceEnd;    // the spaces after it
        bool forcedBreak;        // a line break follows
    };

    void BuildPieces();
    // The width of code points [first, last) when it is at most `limit`; otherwise a width above
    // `limit` (of their first few), found without measuring the rest.
    int MeasureUpTo(std::size_t first, std::size_t last, int pixelSize, int limit);
    // Where to cut a word wider than the line: after the longest run of whole clusters from
    // `first` that fits (at least one); `first` when the word is a single cluster.
    std::size_t FittingCut(std::size_t first, std::size_t last, int pixelSize, int wrapWidth);
    TypesetBlock Set(int pixelSize, int wrapWidth, float lineSpacing);
    std::vector<TypesetSegment> Segments(std::size_t first, std::size_t last, int pixelSize);
    std::uint32_t ByteAt(std::size_t index) const {
        return index < _points.size() ? _points[index].offset : static_cast<std::uint32_t>(_text.size());
    }

    const FontSet& _set;
    std::string _text;
    std::vector<CodePoint> _points;
    std::vector<FontFace*> _faces;
    std::vector<bool> _clusterStart;
    std::vector<Piece> _pieces;
    std::string _scratch;
    int _referenceSize = 0;  // > 0 while estimating
    int _measuredAt = 0;     // the reference size of the widths kept
    std::unordered_map<std::uint64_t, int> _referenceWidths;  // by (first, last) code point
};

}  // namespace engine
