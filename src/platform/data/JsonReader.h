#pragma once
// The one way every document of the program is read from JSON: scenes and templates, figures,
// configuration, translations, the preference store and the saved progress. Comments are allowed
// where the document is one we author; nesting is limited before anything recursive can touch
// the tree; a fault names the file, the path inside the document and what is wrong.
// It declares the JSON type only: a loader's source includes <nlohmann/json.hpp> itself.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Deeper documents are refused: nothing the game reads needs more than a few levels, and a deep
// one would exhaust the stack of anything that walks it recursively.
inline constexpr int MAX_JSON_DEPTH = 512;

// What is wrong, and where: "config/rooms.json: [3].id: expected a text".
struct JsonFault {
    std::string file;
    std::string path;  // "" for the document as a whole, "[3].id", "collections[2].upgradeLevel"
    std::string message;

    std::string ToString() const;
};

struct JsonReadOptions {
    bool allowComments = true;  // false for files the program writes itself
};

class JsonReader {
public:
    // The document, or nothing with `fault` saying why (malformed text, nesting too deep).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view file, JsonFault& fault,
                                               JsonReadOptions options = {});

    // The path of a member or an element, for messages: Join("", "collections") is "collections",
    // Join("collections", 2) is "collections[2]", Join("collections[2]", "id") is "collections[2].id".
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Join(std::string_view path, std::size_t index);
    // "a whole number", "a text", … for "expected a text, found a whole number".
    static const char* Describe(const nlohmann::json& value);
};

}  // namespace engine
