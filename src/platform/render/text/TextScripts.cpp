/*
 * Classifies single code points by binary search in constant range tables and keeps no state. Of
 * turns a code point into a script by asking the tables in a fixed order. GroupOf maps that script
 * to a face group, IsLetter reads it as a test for letters, and MayBreakBetween joins two
 * punctuation lists with the scripts on either side. The tables may overlap one another, so the
 * order in Of is part of their meaning.
 */
#include "platform/render/text/TextScripts.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// For 0x0385 in GREEK the search lands on {0x0386, 0x0386}, whose first is above c, so the answer
// is no. When c lies past the last range the iterator is the end and must not be read.
template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    // Sorted and disjoint: the first range ending at or after c is the only candidate.
    const Range* it = std::lower_bound(std::begin(ranges), std::end(ranges), c,
                                       [](const Range& r, char32_t v) { return r.last < v; });
    return it != std::end(ranges) && it->first <= c;
}

template <std::size_t N>
bool InList(const char32_t (&list)[N], char32_t c) {
    return std::binary_search(std::begin(list), std::end(list), c);
}

constexpr Range COMBINING[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x2DE0, 0x2DFF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xA66F, 0xA67D}, {0xA69E, 0xA69F}, {0xFE20, 0xFE2F},
};

// The gaps at 0x000A and at 0x2028 to 0x2029 keep the characters that IsLineBreak accepts from
// being ignorable.
constexpr Range IGNORABLE[] = {
    {0x0000, 0x0009}, {0x000B, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F},
    {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF},
};

constexpr Range LATIN[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6},
    {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x1D00, 0x1DBF}, {0x1E00, 0x1EFF}, {0x2071, 0x2071},
    {0x207F, 0x207F}, {0x2090, 0x209C}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF}, {0xAB30, 0xAB6F},
    {0xFB00, 0xFB06},
};

constexpr Range GREEK[] = {{0x0370, 0x0373}, {0x0375, 0x037D}, {0x037F, 0x0384}, {0x0386, 0x0386},
                           {0x0388, 0x03FF}, {0x1F00, 0x1FFF}};

constexpr Range CYRILLIC[] = {{0x0400, 0x052F}, {0x1C80, 0x1C8F}, {0xA640, 0xA69F}};

constexpr Range HAN[] = {
    {0x2E80, 0x2FDF}, {0x3005, 0x3005}, {0x3007, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303B},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3134F},
};

constexpr Range KANA[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0x32D0, 0x32FE},
                          {0x3300, 0x3357}, {0xFF66, 0xFF9F}};

constexpr Range HANGUL[] = {{0x1100, 0x11FF}, {0x3131, 0x318E}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3},
                            {0xD7B0, 0xD7FF}, {0xFFA1, 0xFFDC}};

constexpr Range CJK_SYMBOL[] = {
    {0x3000, 0x303F}, {0x3100, 0x312F}, {0x3190, 0x31EF}, {0x3200, 0x32FF}, {0x3358, 0x33FF},
    {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F}, {0xFF01, 0xFF65}, {0xFFE0, 0xFFEE},
};

// Wide blocks that take in parts of other tables, such as 0xA960 to 0xA97F of HANGUL and 0xAB30 to
// 0xAB6F of LATIN. Those parts keep their own script only because Of asks this table last.
constexpr Range OTHER[] = {
    {0x0530, 0x08FF}, {0x0900, 0x0DFF}, {0x0E80, 0x10FF}, {0x1200, 0x1CFF}, {0x2D00, 0x2DDF},
    {0xA000, 0xA4FF}, {0xA800, 0xABFF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFE},
};

// Sorted lists for binary search.
constexpr char32_t NO_BREAK_BEFORE[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', 0x00BB, 0x2019, 0x201D, 0x2026, 0x203A,
    0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B,
    0x301E, 0x301F, 0x303B, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
    0x308E, 0x3095, 0x3096, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
    0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE,
    0x31F0, 0x31F1, 0x31F2, 0x31F3, 0x31F4, 0x31F5, 0x31F6, 0x31F7, 0x31F8, 0x31F9, 0x31FA, 0x31FB,
    0x31FC, 0x31FD, 0x31FE, 0x31FF, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F,
    0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65, 0xFF70, 0xFF9E, 0xFF9F,
};

constexpr char32_t NO_BREAK_AFTER[] = {
    U'(', U'[', U'{', 0x00AB, 0x2018, 0x201C, 0x2039, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
    0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
};

// The no-break spaces 0x00A0, 0x2007 and 0x202F are left out, so the typesetter treats them as
// part of a word.
constexpr Range BREAKING_SPACES[] = {{0x0020, 0x0020}, {0x1680, 0x1680}, {0x2000, 0x2006},
                                     {0x2008, 0x200A}, {0x205F, 0x205F}, {0x3000, 0x3000}};

// Checks a table against itself, not against the others. Ranges may touch, as 0x08FF and 0x0900 do
// in OTHER, but may not share a code point.
template <std::size_t N>
constexpr bool SortedAndDisjoint(const Range (&ranges)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (ranges[i].first > ranges[i].last) return false;
        if (i > 0 && ranges[i - 1].last >= ranges[i].first) return false;
    }
    return true;
}

// The look-ups search these tables by halves.
static_assert(SortedAndDisjoint(COMBINING) && SortedAndDisjoint(IGNORABLE) && SortedAndDisjoint(LATIN) &&
              SortedAndDisjoint(GREEK) && SortedAndDisjoint(CYRILLIC) && SortedAndDisjoint(HAN) &&
              SortedAndDisjoint(KANA) && SortedAndDisjoint(HANGUL) && SortedAndDisjoint(CJK_SYMBOL) &&
              SortedAndDisjoint(OTHER) && SortedAndDisjoint(BREAKING_SPACES));
static_assert(std::is_sorted(std::begin(NO_BREAK_BEFORE), std::end(NO_BREAK_BEFORE)) &&
              std::is_sorted(std::begin(NO_BREAK_AFTER), std::end(NO_BREAK_AFTER)));

}  // namespace

TextScript TextScripts::Of(char32_t c) {
    if (c < 0x80) return InRanges(LATIN, c) ? TextScript::Latin : TextScript::Common;
    // Asked before the scripts, so that a Thai vowel mark such as 0x0E31 is Inherited and not
    // Thai.
    if (IsCombiningMark(c)) return TextScript::Inherited;
    if (c >= 0x0E00 && c <= 0x0E7F) return TextScript::Thai;
    if (InRanges(LATIN, c)) return TextScript::Latin;
    if (InRanges(CYRILLIC, c)) return TextScript::Cyrillic;
    if (InRanges(GREEK, c)) return TextScript::Greek;
    if (InRanges(HANGUL, c)) return TextScript::Hangul;
    if (InRanges(KANA, c)) return TextScript::Kana;
    // Must precede CJK_SYMBOL, whose first range spans 0x3000 to 0x303F: 0x3005 comes out as Han,
    // 0x3001 as a symbol. KANA needs the same for 0x32D0 to 0x32FE.
    if (InRanges(HAN, c)) return TextScript::Han;
    if (InRanges(CJK_SYMBOL, c)) return TextScript::CjkSymbol;
    if (InRanges(OTHER, c)) return TextScript::Other;
    return TextScript::Common;
}

// On false, `group` keeps whatever the caller had in it. A script added to the enum falls into the
// default until it gets a case here.
bool TextScripts::GroupOf(TextScript script, FaceGroup& group) {
    switch (script) {
        case TextScript::Latin:
        case TextScript::Greek:
        case TextScript::Cyrillic:
            group = FaceGroup::Latin;
            return true;
        case TextScript::Han:
        case TextScript::Kana:
        case TextScript::Hangul:
        case TextScript::CjkSymbol:
            group = FaceGroup::Cjk;
            return true;
        case TextScript::Thai:
            group = FaceGroup::Thai;
            return true;
        default:
            return false;
    }
}

bool TextScripts::IsCombiningMark(char32_t c) { return c >= 0x0300 && InRanges(COMBINING, c); }

bool TextScripts::IsIgnorable(char32_t c) { return c != U'\n' && InRanges(IGNORABLE, c); }

bool TextScripts::IsBreakingSpace(char32_t c) { return InRanges(BREAKING_SPACES, c); }

// Judged by script, not by category: the Thai digit 0x0E50 counts as a letter, the ASCII digits do
// not. Nor does a combining mark, so for a cluster pass its base character.
bool TextScripts::IsLetter(char32_t c) {
    const TextScript s = Of(c);
    return s != TextScript::Common && s != TextScript::Inherited && s != TextScript::CjkSymbol;
}

bool TextScripts::IsNoBreakBefore(char32_t c) { return InList(NO_BREAK_BEFORE, c); }

bool TextScripts::IsNoBreakAfter(char32_t c) { return InList(NO_BREAK_AFTER, c); }

bool TextScripts::MayBreakBetween(char32_t beforeBefore, char32_t before, char32_t after) {
    // The prohibitions win over the CJK rule below: no break between 0x4E16 and 0x3002, but one
    // between 0x4E16 and 0x754C.
    if (IsNoBreakAfter(before) || IsNoBreakBefore(after)) return false;
    if (before == 0x200B) return true;
    // One CJK side is enough, so a Latin word may part from a Han character next to it. Hangul
    // counts too, which lets Korean words break between syllables.
    if (IsCjk(Of(before)) || IsCjk(Of(after))) return true;
    // Compound words may break after their hyphen ("Kinder-Polizei"), not a sign before a number.
    if ((before == U'-' || before == 0x2010) && IsLetter(after) && IsLetter(beforeBefore)) return true;
    return false;
}

}  // namespace engine
