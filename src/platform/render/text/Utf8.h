#pragma once
// UTF-8 reading and writing for the text layer. Malformed bytes read as U+FFFD, one per byte, so
// that a broken string still shows where it is broken instead of losing its tail.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CodePoint {
    char32_t value = 0;
    std::uint32_t offset = 0;  // first byte in the text
    std::uint32_t length = 0;  // bytes
};

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static std::vector<CodePoint> Decode(std::string_view text);
    static void Append(std::string& out, char32_t value);
    // "U+4E16", for messages.
    static std::string Describe(char32_t value);
};

}  // namespace engine
