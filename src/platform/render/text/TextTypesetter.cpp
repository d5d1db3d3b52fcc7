/*
 * Prepares a text once and then sets it at any number of sizes. The constructor decodes the text,
 * gives each code point a face, marks the cluster starts and cuts the whole into pieces, none of
 * which depends on size. Typeset and Estimate both run Set, which fills lines with pieces greedily
 * and then measures the lines. They differ in _referenceSize: at zero Measure asks SDL_ttf at the
 * real size, above zero it scales cached widths. Positions are code point indices until ByteAt
 * turns them into byte offsets for the result.
 */
#include "platform/render/text/TextTypesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/text/TextRuns.h"
#include "platform/render/text/TextScripts.h"

namespace engine {
namespace {

// Works on bytes, since an ASCII byte never occurs inside a longer UTF-8 sequence. "\r\n" shrinks
// to one byte, so offsets in the result refer to text(), not to the caller's string.
std::string Normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            out.push_back(' ');
        } else if (c == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Characters that belong to the cluster before them: marks, joiners and variation selectors.
bool ContinuesCluster(char32_t c) {
    return TextScripts::IsCombiningMark(c) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

// The font set is kept by reference and read again in Set, so it must outlive the typesetter.
// _faces and _clusterStart run parallel to _points and share its indices.
TextTypesetter::TextTypesetter(std::string_view text, const FontSet& set) : _set(set), _text(Normalise(text)) {
    _points = Utf8::Decode(_text);
    _faces = TextRuns::AssignFaces(_points, _set);
    _clusterStart.resize(_points.size(), true);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // The character after a joiner continues the cluster too: A, 0x200D, B is a single
        // cluster. Index 0 stays a start even when the text opens with a mark.
        _clusterStart[i] = !ContinuesCluster(_points[i].value) && _points[i - 1].value != 0x200D;
    }
    BuildPieces();
}

// A piece is a word, the spaces after it and perhaps a line break, which lies outside its ranges.
// "ab  cd\n" gives {0, 2, 4, false}, {4, 6, 6, true} and the empty {7, 7, 7, false}. Words may be
// empty, as with leading spaces or two breaks in a row; an empty text has no pieces.
void TextTypesetter::BuildPieces() {
    const std::size_t n = _points.size();
    const auto at = [&](std::size_t i) { return _points[i].value; };
    const auto isSpace = [&](std::size_t i) { return TextScripts::IsBreakingSpace(at(i)); };
    const auto isBreak = [&](std::size_t i) { return TextScripts::IsLineBreak(at(i)); };
    std::size_t i = 0;
    while (i < n) {
        const std::size_t begin = i;
        char32_t previousBase = 0;
        while (i < n && !isBreak(i) && !isSpace(i)) {
            const char32_t base = at(i);
            do {
                ++i;
            } while (i < n && !_clusterStart[i]);
            // Compares the bases of clusters, because a mark between them would hide the letter or
            // punctuation that the rule looks for.
            if (i < n && !isBreak(i) && !isSpace(i) && TextScripts::MayBreakBetween(previousBase, base, at(i))) break;
            previousBase = base;
        }
        const std::size_t end = i;
        while (i < n && (isSpace(i) || (i > end && !_clusterStart[i]))) ++i;
        const std::size_t spaceEnd = i;
        bool forced = false;
        if (i < n && isBreak(i)) {
            forced = true;
            ++i;
        }
        _pieces.push_back({begin, end, spaceEnd, forced});
    }
    // A text that ends with a line break has an empty last line.
    if (!_pieces.empty() && _pieces.back().forcedBreak) _pieces.push_back({n, n, n, false});
}

// Joins neighbours with the same face into one segment. Code points without a face are skipped and
// take no width, but they still end the segment before them.
std::vector<TypesetSegment> TextTypesetter::Segments(std::size_t first, std::size_t last, int pixelSize) {
    std::vector<TypesetSegment> out;
    int x = 0;
    std::size_t i = first;
    while (i < last) {
        FontFace* face = _faces[i];
        if (!face) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < last && _faces[j] == face) ++j;
        TypesetSegment segment{face, ByteAt(i), ByteAt(j), x, 0};
        // SDL_ttf wants a terminated string, so the stretch is copied; the member buffer is reused
        // between calls.
        _scratch.assign(_text, segment.begin, segment.end - segment.begin);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(face->At(pixelSize), _scratch.c_str(), &w, &h) == 0) segment.width = w;
        x += segment.width;
        out.push_back(segment);
        i = j;
    }
    return out;
}

int TextTypesetter::Measure(std::size_t first, std::size_t last, int pixelSize) {
    if (_referenceSize > 0) {
        // Both indices fit one key while they stay below 2^32. A width of 100 kept at size 64
        // gives 100 * 20 / 64 = 31.25, so 31, at 20 pixels.
        const std::uint64_t key = (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint64_t>(last);
        auto it = _referenceWidths.find(key);
        if (it == _referenceWidths.end()) {
            int width = 0;
            for (const TypesetSegment& s : Segments(first, last, _referenceSize)) width += s.width;
            it = _referenceWidths.emplace(key, width).first;
        }
        return static_cast<int>(std::lround(static_cast<double>(it->second) * pixelSize / _referenceSize));
    }
    int width = 0;
    for (const TypesetSegment& s : Segments(first, last, pixelSize)) width += s.width;
    return width;
}

int TextTypesetter::MeasureUpTo(std::size_t first, std::size_t last, int pixelSize, int limit) {
    // Prefixes that double in length: a long word costs about as much as the stretch of it that fits.
    std::size_t length = 64;
    for (;;) {
        const std::size_t end = last - first > length ? first + length : last;
        const int width = Measure(first, end, pixelSize);
        if (width > limit || end == last) return width;
        length *= 2;
    }
}

// Doubles the number of clusters until they no longer fit, then halves the interval. If 11 of 40
// clusters fit, 8 fits and 16 does not, so the search runs from 8 to 15, ends at 11 and returns
// cuts[10], the start of the twelfth. It relies on width growing with length.
std::size_t TextTypesetter::FittingCut(std::size_t first, std::size_t last, int pixelSize, int wrapWidth) {
    // Cluster starts after `first`, gathered only as far as the search needs them.
    std::vector<std::size_t> cuts;
    std::size_t scanned = first + 1;
    const auto gather = [&](std::size_t count) {
        while (cuts.size() < count && scanned < last) {
            if (_clusterStart[scanned]) cuts.push_back(scanned);
            ++scanned;
        }
    };
    const auto fits = [&](std::size_t count) { return Measure(first, cuts[count - 1], pixelSize) <= wrapWidth; };
    // Counts of cuts: `lo` known to fit, `hi` the most that might.
    std::size_t lo = 0;
    std::size_t hi = 0;
    for (std::size_t want = 8;; want *= 2) {
        gather(want);
        if (cuts.empty()) return first;
        const std::size_t count = std::min(want, cuts.size());
        if (!fits(count)) {
            hi = count - 1;
            break;
        }
        lo = count;
        if (count < want) {
            hi = count;
            break;
        }
    }
    while (lo < hi) {
        // Rounded up so that `lo = mid` always advances; with lo 4 and hi 5, rounding down would
        // loop forever.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    // When not even one cluster fits, one is taken all the same, so that the caller's word gets
    // shorter each round.
    return cuts[lo == 0 ? 0 : lo - 1];
}

TypesetBlock TextTypesetter::Typeset(int pixelSize, int wrapWidth, float lineSpacing) {
    _referenceSize = 0;
    return Set(pixelSize, wrapWidth, lineSpacing);
}

TypesetBlock TextTypesetter::Estimate(int pixelSize, int wrapWidth, float lineSpacing, int referenceSize) {
    _referenceSize = std::max(1, referenceSize);
    // Text and faces are fixed after construction, so the kept widths go stale only when the
    // reference size changes.
    if (_referenceSize != _measuredAt) {
        _referenceWidths.clear();
        _measuredAt = _referenceSize;
    }
    TypesetBlock block = Set(pixelSize, wrapWidth, lineSpacing);
    _referenceSize = 0;
    return block;
}

TypesetBlock TextTypesetter::Set(int pixelSize, int wrapWidth, float lineSpacing) {
    TypesetBlock block;
    block.pixelSize = std::max(1, pixelSize);
    const int px = block.pixelSize;
    const bool wrap = wrapWidth > 0;

    struct Span {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Span> spans;
    bool open = false;
    Span line{0, 0};
    int lineWidth = 0;
    // Width of the spaces after the last word, added only once another word joins the line.
    // Trailing spaces therefore neither cause a wrap nor count in the width.
    int pendingSpace = 0;
    const auto finish = [&] {
        spans.push_back(line);
        open = false;
        lineWidth = 0;
        pendingSpace = 0;
    };

    for (const Piece& whole : _pieces) {
        Piece piece = whole;
        // A word wider than the line is set as one line after another cut from its front.
        for (;;) {
            int width = wrap ? MeasureUpTo(piece.begin, piece.end, px, wrapWidth) : Measure(piece.begin, piece.end, px);
            // Closing the line clears `open`, so the same piece is tested next as the first word
            // of a new line.
            if (open && wrap && lineWidth + pendingSpace + width > wrapWidth) finish();
            bool cutOff = false;
            Piece rest{};
            if (wrap && !open && width > wrapWidth) {
                const std::size_t cut = FittingCut(piece.begin, piece.end, px, wrapWidth);
                if (cut > piece.begin) {
                    block.brokeWords = true;
                    rest = {cut, piece.end, piece.spaceEnd, piece.forcedBreak};
                    // The front part is marked as forced to close its line, while `rest` keeps the
                    // real spaces and break. With 25 clusters of 10 pixels and a width of 100, the
                    // lines take 10, 10 and 5, and the next word may follow the last 5.
                    piece = {piece.begin, cut, cut, true};
                    cutOff = true;
                }
                // MeasureUpTo may have stopped at a prefix, so what is really placed is measured
                // again.
                width = Measure(piece.begin, piece.end, px);
            }
            if (!open) {
                line = {piece.begin, piece.end};
                open = true;
                lineWidth = width;
            } else {
                line.end = piece.end;
                lineWidth += pendingSpace + width;
            }
            pendingSpace = piece.spaceEnd > piece.end ? Measure(piece.end, piece.spaceEnd, px) : 0;
            if (piece.forcedBreak) finish();
            if (!cutOff) break;
            piece = rest;
        }
    }
    if (open) finish();

    std::vector<FontFace*> used;
    const auto use = [&](FontFace* face) {
        if (face && std::find(used.begin(), used.end(), face) == used.end()) used.push_back(face);
    };
    const bool estimating = _referenceSize > 0;
    for (const Span& s : spans) {
        TypesetLine out;
        out.begin = ByteAt(s.begin);
        out.end = ByteAt(s.end);
        if (estimating) {
            out.width = Measure(s.begin, s.end, px);
            for (std::size_t i = s.begin; i < s.end; ++i) use(_faces[i]);
        } else {
            out.segments = Segments(s.begin, s.end, px);
            for (const TypesetSegment& seg : out.segments) {
                out.width += seg.width;
                use(seg.face);
            }
        }
        block.width = std::max(block.width, out.width);
        block.lines.push_back(std::move(out));
    }
    if (used.empty()) use(_set.primary());
    // An estimate also takes its metrics at the reference size and scales them, which spares the
    // faces a resize.
    const int metricsSize = estimating ? _referenceSize : px;
    for (FontFace* face : used) {
        block.ascent = std::max(block.ascent, face->Ascent(metricsSize));
        block.descent = std::max(block.descent, face->Descent(metricsSize));
    }
    if (estimating) {
        const double ratio = static_cast<double>(px) / _referenceSize;
        block.ascent = static_cast<int>(std::lround(block.ascent * ratio));
        block.descent = static_cast<int>(std::lround(block.descent * ratio));
    }
    block.lineHeight = block.ascent + block.descent;
    // The finite test comes first because clamp would let a NaN through to lround.
    const float spacing = std::clamp(std::isfinite(lineSpacing) ? lineSpacing : 1.0f, 0.1f, 10.0f);
    block.linePitch = std::max(1, static_cast<int>(std::lround(static_cast<float>(block.lineHeight) * spacing)));
    if (!block.lines.empty()) {
        // The first line takes the full line height and each further one a pitch: height 40 at
        // spacing 1.5 gives 40 + 2 * 60 = 160 for three lines.
        block.height = block.lineHeight + static_cast<int>(block.lines.size() - 1) * block.linePitch;
    }
    return block;
}

}  // namespace engine
