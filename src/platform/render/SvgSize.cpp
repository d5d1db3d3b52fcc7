/*
 * Finds and rewrites the size of an SVG document by searching its text, without building an XML
 * tree. RootTag isolates the root's attributes, FindAttribute locates one of them, and Length and
 * ViewBoxSize turn values into numbers. ReadSvgSize combines these into a size, and SvgSizedTo
 * uses that size while splicing new attributes into a copy. The string views passed between the
 * helpers point into the text they were given, so it must outlive them.
 */
#include "platform/render/SvgSize.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

// Where the attribute `name` sits inside the tag text: the whole `name="value"` and the value.
struct AttributeSpan {
    // Offsets into the tag, with `end` one past the closing quote: in ` width="10"` they are 1 and
    // 11, and the value is `10`.
    std::size_t begin = 0, end = 0;
    std::string_view value;
};

std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Requiring white space in front keeps `width` from matching inside `stroke-width`. A
        // match at offset 0 is refused too; RootTag's text starts right after `<svg`, so a real
        // attribute has its space there.
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!startsWord || i >= tag.size() || tag[i] != '=') {
            // This was part of another word, so the search resumes behind it.
            at += name.size();
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // A value without quotes, or one whose quote is never closed below, ends the search with
        // nothing.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return AttributeSpan{at, end + 1, tag.substr(i + 1, end - i - 1)};
    }
    return std::nullopt;
}

// The value of `name` inside the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const std::optional<AttributeSpan> span = FindAttribute(tag, name);
    if (!span) return std::nullopt;
    return span->value;
}

// A length with an optional absolute unit; relative units ('%', em) give nothing.
std::optional<float> Length(std::string_view text) {
    // strtof needs a terminating zero, which a string view does not promise, hence the copy.
    const std::string s(text);
    char* end = nullptr;
    const float value = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // Zero marks a unit that is not recognised. For example, `72pt` gives 72 * 96 / 72 = 96, while
    // `50%` leaves the factor at zero and gives nothing.
    float factor = 0.0f;
    if (unit.empty() || unit == "px") factor = 1.0f;
    else if (unit == "pt") factor = 96.0f / 72.0f;
    else if (unit == "pc") factor = 16.0f;
    else if (unit == "in") factor = 96.0f;
    else if (unit == "cm") factor = 96.0f / 2.54f;
    else if (unit == "mm") factor = 96.0f / 25.4f;
    // The negated comparison refuses NaN as well as zero and negative lengths.
    if (factor == 0.0f || !(value > 0.0f)) return std::nullopt;
    return value * factor;
}

// Reads four numbers separated by spaces or commas and returns the last two, the width and height:
// `0,0,24,12` gives 24 x 12. The origin must be present but is not returned.
std::optional<Vector2> ViewBoxSize(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        // strtof skips leading white space but stops at a comma, so commas become spaces.
        if (c == ',') c = ' ';
    }
    const char* p = s.c_str();
    float values[4] = {};
    for (float& v : values) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        // No number could be read, so the list has fewer than four.
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(values[2] > 0.0f) || !(values[3] > 0.0f)) return std::nullopt;
    return Vector2{values[2], values[3]};
}

// The root element's attributes: the text between "<svg" and its closing '>', and where that starts.
std::optional<std::pair<std::size_t, std::string_view>> RootTag(std::string_view text) {
    // The root is the first element that is not a declaration, comment or processing instruction.
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, 4) == "<!--") {
            // Jumps to the end of the comment, so that an `<svg` written inside it is not taken
            // for the root.
            at = text.find("-->", at);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        if (at + 1 < text.size() && (text[at + 1] == '?' || text[at + 1] == '!')) {
            // Steps past this `<` only; the search then finds the next one, which also passes over
            // declarations nested in a DOCTYPE.
            ++at;
            continue;
        }
        break;
    }
    if (at == std::string_view::npos || text.substr(at, 4) != "<svg") return std::nullopt;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    // For `<svg width="5">` at the start of the text this gives offset 4 and ` width="5"`. In a
    // self-closing root the final slash stays part of the tag text.
    return std::make_pair(at + 4, text.substr(at + 4, close - at - 4));
}

}  // namespace

std::optional<Vector2> ReadSvgSize(std::string_view text) {
    const auto root = RootTag(text);
    if (!root) return std::nullopt;
    const std::string_view tag = root->second;

    const auto viewBox = Attribute(tag, "viewBox");
    const std::optional<Vector2> boxSize = viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
    const auto w = Attribute(tag, "width");
    const auto h = Attribute(tag, "height");
    std::optional<float> width = w ? Length(*w) : std::nullopt;
    std::optional<float> height = h ? Length(*h) : std::nullopt;
    // Two absolute lengths settle the size, so the view box is not needed.
    if (width && height) return Vector2{*width, *height};
    // With a view box of 24 x 12, a width of 100 alone gives a height of 100 * 12 / 24 = 50. With
    // neither side usable, the box itself is the size.
    if (!boxSize) return std::nullopt;
    // One side given: the other follows the view box's proportions.
    if (width) return Vector2{*width, *width * boxSize->y / boxSize->x};
    if (height) return Vector2{*height * boxSize->x / boxSize->y, *height};
    return boxSize;
}

std::optional<std::string> SvgSizedTo(std::string_view text, int width, int height) {
    const std::optional<Vector2> size = ReadSvgSize(text);
    const auto root = RootTag(text);
    // A document whose size cannot be read is refused even though the target is known, because
    // that size may be needed for the view box below.
    if (!size || !root || width < 1 || height < 1) return std::nullopt;
    std::string tag(root->second);
    for (const char* name : {"width", "height", "preserveAspectRatio"}) {
        // Each name is looked up again after the previous erase, since erasing shifts the offsets.
        // The old attributes must go because a repeated attribute is not well-formed XML.
        if (const auto span = FindAttribute(tag, name)) tag.erase(span->begin, span->end - span->begin);
    }
    std::string sized = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" preserveAspectRatio=\"none\"";
    // Without a view box the art's user units are its CSS pixels: name them, so that they stretch too.
    if (!FindAttribute(tag, "viewBox")) {
        // Art of 100 x 50 without a view box gets `0 0 100.000000 50.000000`.
        sized += " viewBox=\"0 0 " + std::to_string(size->x) + " " + std::to_string(size->y) + "\"";
    }
    std::string out;
    out.reserve(text.size() + sized.size());
    out.append(text.substr(0, root->first));
    // The new attributes go before the old ones, so a self-closing root keeps its slash last,
    // right before the `>` that begins the remaining text.
    out += sized;
    out += tag;
    out.append(text.substr(root->first + root->second.size()));
    return out;
}

}  // namespace engine
