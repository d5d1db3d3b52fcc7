/*
 * Converts between UTF-8 bytes and code points. Decode records where each code point came from,
 * and its entries cover the input without gaps, malformed bytes included. Append goes the other
 * way, and both put REPLACEMENT in place of surrogates and values above 0x10FFFF.
 */
#include "platform/render/text/Utf8.h"

#include <cstdio>

namespace engine {

// The bytes E4 B8 96 start with 4 from the lead, become 0x138 with the second byte and 0x4E16 with
// the third.
std::vector<CodePoint> Utf8::Decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        std::uint32_t length = 0;
        char32_t value = 0;
        // The smallest value that needs this many bytes; C0 80 decodes to 0, below 0x80, and so
        // reads as two replacements.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }
        // A length of 0 means a stray continuation byte or an impossible lead. The bound is tested
        // before the loop reads further bytes.
        bool ok = length > 0 && i + length <= text.size();
        for (std::uint32_t k = 1; ok && k < length; ++k) {
            const unsigned char next = byte(i + k);
            if ((next & 0xC0) != 0x80) ok = false;
            else value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last plane are not characters.
        if (ok && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) ok = false;
        // Only the lead is given up, so decoding resumes at the very next byte: E4 41 yields a
        // replacement and then 'A'.
        if (!ok) {
            length = 1;
            value = REPLACEMENT;
        }
        out.push_back({value, static_cast<std::uint32_t>(i), length});
        i += length;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t value) {
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = REPLACEMENT;
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (value >> 6)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (value >> 12)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (value >> 18)));
        out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

// Pads to four digits, so 'A' gives "U+0041". Even eight digits with prefix and terminator need 11
// bytes of the buffer.
std::string Utf8::Describe(char32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(value));
    return buffer;
}

}  // namespace engine
